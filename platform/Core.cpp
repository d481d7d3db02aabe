/*
 * Records imported bundles and registered classes by name and creates objects by class name. The
 * only bundle accepted is the s-expression parser's, and New builds that parser directly once it
 * is imported. Any other name needs a registered class, or New returns an empty pointer.
 */
#include "Core.h"

#include "Class.h"
#include "SexpParser.h"

namespace zeitgeist {

namespace {
const char* const kParserBundle = "sexpparser";
const char* const kParserClass = "SexpParser";
} // namespace

bool Core::ImportBundle(const std::string& bundle)
{
    if (bundle != kParserBundle)
        return false;
    mBundles.insert(bundle);
    return true;
}

bool Core::RegisterClassObject(const boost::shared_ptr<Class>& classObject)
{
    // A taken name is refused before DefineClass runs, so each class is defined once.
    if (!classObject || mClasses.count(classObject->GetName()))
        return false;
    classObject->DefineClass();
    mClasses[classObject->GetName()] = classObject;
    return true;
}

boost::shared_ptr<Class> Core::GetClass(const std::string& name) const
{
    const auto found = mClasses.find(name);
    return found != mClasses.end() ? found->second : boost::shared_ptr<Class>();
}

boost::shared_ptr<Object> Core::New(const std::string& className)
{
    if (className == kParserClass && mBundles.count(kParserBundle))
        return boost::shared_ptr<Object>(new oxygen::SexpParser);
    if (const boost::shared_ptr<Class> classObject = GetClass(className))
        return boost::shared_ptr<Object>(classObject->CreateInstance());
    return boost::shared_ptr<Object>();
}

} // namespace zeitgeist
