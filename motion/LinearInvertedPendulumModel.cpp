// The walking engine's robot model: the reader of nao.xml, the model check
// and the printers of the model and of the file.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <tinyxml.h>

#include "LinearInvertedPendulum.h"

namespace {

// Both the model reader and the dump of the file open this same name, and the model check's
// messages name it too.
const char* const kRobotModelFile = "nao.xml";

// strtod reads only a leading number. Text without one gives 0, and "1.5cm" gives 1.5. A value too
// large for a double, such as 1e999, gives infinity, and the text nan gives NaN. The model check
// rejects those for mass, translation, axis and the box length, width and height, but not for the
// other fields.
double ToDouble(const char* text) { return std::strtod(text, nullptr); }

// A leading decimal integer, 0 when there is none; values beyond int are
// clamped so that a wild number in the file cannot wrap around.
int ToInt(const char* text)
{
    // Example: "5000000000" parses fully when long is 64 bits and is clamped to INT_MAX. Where
    // long is 32 bits, strtol itself already stops at LONG_MAX.
    const long value = std::strtol(text, nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// The document node has no parent, and the empty name it gets here matches none of the keys below.
const char* ElementName(TiXmlNode* node) { return node != nullptr ? node->Value() : ""; }

bool Is(const char* name, const char* key) { return std::strcmp(name, key) == 0; }

// The component of v that an element named x, y or z stands for, or null.
double* Component(Eigen::Vector3d& v, const char* name)
{
    // The match is exact and case-sensitive, so an element named X gets null and its text is
    // dropped.
    if (Is(name, "x"))
        return &v.x();
    if (Is(name, "y"))
        return &v.y();
    if (Is(name, "z"))
        return &v.z();
    return nullptr;
}

bool IsFinite(const Eigen::Vector3d& v) { return v.allFinite(); }

} // namespace

// Body parts are numbered by their order in the file, starting at slot 1; any id written in the
// file is not used for this. translation and axis are copied into relativePosition and jointAxis,
// the fields forward kinematics reads. After a failed load nothing is copied, and the check
// returns early.
void LinearInvertedPendulum::InitRobotModel()
{
    ExtractRobotModelParameter(kRobotModelFile);
    // At most kBodyPartCount entries can be here, because ExtractBodyPart stops appending there.
    const int partsInFile = static_cast<int>(parsedBodyParts.size());
    int index = 1;
    for (std::unique_ptr<bodyPart>& parsed : parsedBodyParts) {
        parsed->id = index;
        bodyPart& slot = bodyParts[index];
        slot = *parsed;
        slot.relativePosition = slot.translation;
        slot.jointAxis = slot.axis;
        ++index;
    }
    // Clearing the parsed list lets a later call start from an empty list instead of appending to
    // old entries.
    parsedBodyParts.clear();
    CheckRobotModel(partsInFile);
}

void LinearInvertedPendulum::ExtractRobotModelParameter(const char* file)
{
    TiXmlDocument document(file);
    // The result is kept so that CheckRobotModel can tell a missing file from a bad model.
    robotModelLoaded = document.LoadFile();
    if (!robotModelLoaded) {
        std::cout << "can not load xml file: " << file << std::endl;
        return;
    }
    // Text that comes before the first body_part element is written into scratch and discarded on
    // return.
    bodyPart scratch;
    bodyPart* current = &scratch;
    // current is passed by reference and moves on each time a body_part element is met. Text
    // therefore goes to the body_part that began last in document order, which need not be the
    // element that encloses the text.
    ExtractBodyPart(&document, current);
}

void LinearInvertedPendulum::ExtractBodyPart(TiXmlNode* node, bodyPart*& current)
{
    // The element is handled before its children in this pre-order walk, so the text inside it
    // lands in the new part.
    if (node->Type() == TiXmlNode::TINYXML_ELEMENT && Is(node->Value(), "body_part")) {
        if (static_cast<int>(parsedBodyParts.size()) < kBodyPartCount) {
            parsedBodyParts.push_back(std::make_unique<bodyPart>());
            current = parsedBodyParts.back().get();
        } else {
            // The table has room for thirteen parts: the text of any further
            // part goes to a record that is thrown away.
            ++ignoredBodyParts;
            // Each surplus part starts from a fresh record, so values from an earlier ignored part
            // do not mix into it.
            ignoredBodyPart = bodyPart();
            current = &ignoredBodyPart;
        }
    } else if (node->Type() == TiXmlNode::TINYXML_TEXT) {
        // Only text nodes carry values; attributes of elements are never read.
        GetTextValue(current, node->Value(), node);
    }
    for (TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling())
        ExtractBodyPart(child, current);
}

void LinearInvertedPendulum::GetTextValue(bodyPart* part, const char* text, TiXmlNode* textNode)
{
    // The field is chosen by the enclosing element P and the element around that, G. For example,
    // <translation><x>0.05</x></translation> sets translation.x to 0.05. The tests on P come
    // first, so an element such as mass sets the part's mass at any nesting.
    TiXmlNode* parentNode = textNode->Parent();
    const char* P = ElementName(parentNode);
    const char* G = parentNode != nullptr ? ElementName(parentNode->Parent()) : "";

    if (Is(P, "name"))
        part->name = text;
    else if (Is(P, "motor_name"))
        part->motor_name = text;
    else if (Is(P, "parent"))
        part->parent = text;
    else if (Is(P, "min_angle"))
        part->min_angle = ToDouble(text);
    else if (Is(P, "max_angle"))
        part->max_angle = ToDouble(text);
    else if (Is(P, "mass"))
        part->mass = ToDouble(text);
    else if (Is(P, "mother"))
        part->mother = ToInt(text);
    else if (Is(P, "sister"))
        part->sister = ToInt(text);
    else if (Is(P, "child"))
        part->child = ToInt(text);
    else if (Is(G, "translation") || Is(G, "anchor") || Is(G, "axis")) {
        // Any G other than translation or anchor reaching here is axis.
        Eigen::Vector3d& v = Is(G, "translation") ? part->translation : Is(G, "anchor") ? part->anchor : part->axis;
        if (double* component = Component(v, P))
            *component = ToDouble(text);
    } else if (Is(G, "geometry")) {
        LinearInvertedPendulum::geometry& box = part->geometry;
        if (Is(P, "shape"))
            box.shape = text;
        else if (Is(P, "length"))
            box.length = ToDouble(text);
        else if (Is(P, "width"))
            box.width = ToDouble(text);
        else if (Is(P, "height"))
            box.height = ToDouble(text);
        else if (Is(P, "radius"))
            box.radius = ToDouble(text);
        else if (Is(P, "L"))
            box.L = ToDouble(text);
        else if (Is(P, "R"))
            box.R = ToDouble(text);
    }
}

// This is a depth-first walk over sister and child links that uses an explicit stack. A 0 link
// ends a chain. An invalid id, or one already seen, sets the cut flag and is skipped, so a cycle
// or a shared child ends that branch instead of looping. Because the start part's own sister is
// followed too, the walk from an id also takes in its sisters' subtrees.
std::vector<int> LinearInvertedPendulum::LinkedParts(int id, bool* cut) const
{
    std::vector<int> order;
    // The array is sized kBodyPartCount + 1 so ids 1..kBodyPartCount index it directly; it is read
    // only after IsValid passes.
    bool seen[kBodyPartCount + 1] = {};
    bool stopped = false;
    std::vector<int> pending{id};
    while (!pending.empty()) {
        const int next = pending.back();
        pending.pop_back();
        if (next == 0)
            continue;
        if (!IsValid(next) || seen[next]) {
            stopped = true;
            continue;
        }
        seen[next] = true;
        order.push_back(next);
        // Sister before child, as a recursive walk would visit them.
        pending.push_back(bodyParts[next].child);
        pending.push_back(bodyParts[next].sister);
    }
    if (cut != nullptr)
        *cut = stopped;
    return order;
}

double LinearInvertedPendulum::TotalMass(int id)
{
    double mass = 0;
    // Only parts the walk reaches count, so the sisters of id add their mass and unlinked parts
    // add none.
    for (int part : LinkedParts(id))
        mass += bodyParts[part].mass;
    return mass;
}

void LinearInvertedPendulum::CheckRobotModel(int partsInFile)
{
    // The flag is cleared first, so a failed check after an earlier success leaves the walking
    // engine stopped.
    robotModelComplete = false;
    if (!robotModelLoaded)
        return; // the load failure has been reported already
    if (ignoredBodyParts > 0)
        std::cout << "robot model " << kRobotModelFile << ": " << ignoredBodyParts << " body parts after the "
                  << kBodyPartCount << "th are ignored" << std::endl;
    const char* problem = nullptr;
    bool cut = false;
    // One tree of all parts means exactly kBodyPartCount distinct parts are reached from the torso
    // and nothing is cut off on the way.
    const std::size_t reached = LinkedParts(1, &cut).size();
    bool finite = true;
    for (int id = 1; id <= kBodyPartCount; ++id) {
        const bodyPart& part = bodyParts[id];
        finite = finite && std::isfinite(part.mass) && IsFinite(part.translation) && IsFinite(part.axis)
            && std::isfinite(part.geometry.length) && std::isfinite(part.geometry.width)
            && std::isfinite(part.geometry.height);
    }
    // The tests run in this order and only the first failure is reported. Writing !(x > 0) also
    // rejects NaN, not only zero and negative values. The heights of parts 4 and 5 are the two
    // link lengths that the analytic leg solver uses.
    if (partsInFile < kBodyPartCount)
        problem = "fewer than 13 body parts";
    else if (cut || reached != kBodyPartCount)
        problem = "the mother, sister and child links do not form one tree of the 13 body parts";
    else if (!finite)
        problem = "a value is not a finite number";
    else if (!(TotalMass(1) > 0))
        problem = "the total mass is not positive";
    else if (!(bodyParts[4].geometry.height > 0) || !(bodyParts[5].geometry.height > 0))
        problem = "the thigh or shank length is not positive";
    if (problem != nullptr) {
        std::cout << "robot model " << kRobotModelFile << " is incomplete (" << problem
                  << "): the walking engine stands still" << std::endl;
        return;
    }
    // This is the only place that marks the model complete.
    robotModelComplete = true;
}

void LinearInvertedPendulum::PrintRobotInfo()
{
    for (int id = 1; id <= kBodyPartCount; ++id) {
        const bodyPart& part = bodyParts[id];
        std::cout << "--------------- body part ---------------" << std::endl;
        std::cout << "       name:\t" << part.name << std::endl;
        // InitRobotModel sets each id equal to its slot, so this column counts from 1 to
        // kBodyPartCount.
        std::cout << "         ID:\t" << part.id << std::endl;
        std::cout << "  mother ID:\t" << part.mother << std::endl;
        std::cout << "  sister ID:\t" << part.sister << std::endl;
        std::cout << "   child ID:\t" << part.child << std::endl;
        std::cout << "-----------------------------------------" << std::endl;
        std::cout << std::endl << std::endl;
    }
}

void LinearInvertedPendulum::PrintLinkName(int id)
{
    // Parts are printed in the walk's order, sisters of id included.
    for (int part : LinkedParts(id))
        std::cout << "id: " << part << " , name: " << bodyParts[part].name << std::endl;
}

void LinearInvertedPendulum::PrintJointAngle()
{
    // These are the q values of parts 4 to 6 and 10 to 12, in the radians the analytic leg solver
    // writes.
    std::cout << ">>>>>>>>>>>>>>start<<<<<<<<<<<<<<<<<" << std::endl;
    std::cout << "r leg j2  :" << bodyParts[4].q << std::endl;
    std::cout << "r leg j3  :" << bodyParts[5].q << std::endl;
    std::cout << "r leg j4  :" << bodyParts[6].q << std::endl;
    std::cout << "l leg j2  :" << bodyParts[10].q << std::endl;
    std::cout << "l leg j3  :" << bodyParts[11].q << std::endl;
    std::cout << "l leg j4  :" << bodyParts[12].q << std::endl;
    std::cout << ">>>>>>>>>>>>>>>end<<<<<<<<<<<<<<<<<<" << std::endl;
}

void LinearInvertedPendulum::PrintParameters()
{
    for (int id = 1; id <= kBodyPartCount; ++id) {
        const bodyPart& part = bodyParts[id];
        // These are the world pose after forward kinematics and the centre of mass in the part's
        // own frame, as SetupRigidBody stores it.
        const Eigen::Vector3d& p = part.worldPosition;
        const Eigen::Vector3d& c = part.centreOfMass;
        std::cout << "name: " << part.name << std::endl;
        std::cout << "p: ( " << p.x() << " , " << p.y() << " , " << p.z() << " )" << std::endl;
        std::cout << "R:" << std::endl;
        PrintMatrix(part.worldRotation);
        std::cout << "c: ( " << c.x() << " , " << c.y() << " , " << c.z() << " )" << std::endl;
    }
}

void LinearInvertedPendulum::DumpParametersToStdout() { DumpToStdout(kRobotModelFile); }

void LinearInvertedPendulum::DumpToStdout(const char* file)
{
    // This overload prints through TinyXML's own Print, not through the node walk below.
    TiXmlDocument document(file);
    if (!document.LoadFile()) {
        std::printf("Failed to load file \"%s\"\n", file);
        return;
    }
    std::printf("\n%s:\n", file);
    document.Print();
}

// Each level of nesting indents two characters more than its parent.
void LinearInvertedPendulum::DumpToStdout(TiXmlNode* node, unsigned int depth)
{
    if (node == nullptr)
        return;
    std::printf("%s", GetIndent(depth));
    switch (node->Type()) {
    case TiXmlNode::TINYXML_ELEMENT: {
        std::printf("Element [%s]", node->Value());
        // Attributes go one level deeper, and their count follows on the element's own line.
        const int count = DumpAttribsToStdout(node->ToElement(), depth + 1);
        if (count == 1)
            std::printf("%s1 attribute", GetIndentAlt(depth));
        else
            std::printf("%s%d attributes", GetIndentAlt(depth), count);
        break;
    }
    case TiXmlNode::TINYXML_UNKNOWN: std::printf("Unknown"); break;
    case TiXmlNode::TINYXML_TEXT: std::printf("Text: [%s]", node->Value()); break;
    default: break;
    }
    std::printf("\n");
    for (TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling())
        DumpToStdout(child, depth + 1);
}

// Each attribute shows its raw text plus an int and a double reading when these parse. For
// example, "3" shows int=3 d=3.0, and text that fails both shows only the value.
int LinearInvertedPendulum::DumpAttribsToStdout(TiXmlElement* element, unsigned int depth)
{
    if (element == nullptr)
        return 0;
    std::printf("\n");
    int count = 0;
    for (TiXmlAttribute* attribute = element->FirstAttribute(); attribute != nullptr; attribute = attribute->Next()) {
        std::printf("%s%s: value=[%s]", GetIndent(depth), attribute->Name(), attribute->Value());
        int asInt = 0;
        double asDouble = 0;
        if (attribute->QueryIntValue(&asInt) == TIXML_SUCCESS)
            std::printf(" int=%d", asInt);
        if (attribute->QueryDoubleValue(&asDouble) == TIXML_SUCCESS)
            std::printf(" d=%1.1f", asDouble);
        std::printf("\n");
        ++count;
    }
    return count;
}

const char* LinearInvertedPendulum::GetIndent(unsigned int depth)
{
    // The result points into the tail of this static string, so callers must not free it. Depth 0
    // points at the terminator and prints nothing. Depth 1 gives "+ ", and depth 3 gives four
    // spaces and "+ ".
    static const char text[] = "                                      + ";
    static const std::size_t length = std::strlen(text);
    // Depth is widened before doubling so that the product cannot wrap, and it is capped at the
    // whole string.
    const std::size_t n = std::min<std::size_t>(2 * static_cast<std::size_t>(depth), length);
    return text + length - n;
}

const char* LinearInvertedPendulum::GetIndentAlt(unsigned int depth)
{
    // This string has the same tail scheme but only spaces, with no "+ " marker. It aligns the
    // attribute count.
    static const char text[] = "                                        ";
    static const std::size_t length = std::strlen(text);
    const std::size_t n = std::min<std::size_t>(2 * static_cast<std::size_t>(depth), length);
    return text + length - n;
}
