/*
 * Checks and stores the frames heard from teammates. A frame needs exactly the say length and a
 * matching check character; then the signature, time, ball, sender and attacking-formation parsers
 * read it at fixed offsets. Only a frame from this agent's side, neither too old nor too far ahead
 * of the local clock, overwrites the sender's slot in audioMemory. AddXORCode appends the check
 * character the receivers test.
 */
#include "Say.h"

#include "SayCheckCharacter.h"
#include "SayReport.h"
#include "WorldModel.h"

namespace {

// How old a heard frame may be, and how far ahead of this agent's clock. The
// server clock is a float, so its times miss the cycle grid by a little.
const double kMaxFrameAge = 0.06;
const double kMaxFrameLead = kCycleSeconds;
// Added to both time bounds so times slightly off the cycle grid still pass.
const double kClockTolerance = 0.001;

} // namespace

Say::Say()
{
    // Every sender slot starts at its defaults before any frame is heard.
    InitAudioMemory();
    // Cached once; ParseHeardMsg accepts only frames of exactly this length, while AddXORCode and
    // exceedsFrame ask the world model each time.
    sayMsgMaxSize = wm.GetPlayerSayMsgMaxSize();
}

bool Say::AddXORCode(std::string& msg)
{
    // The frame needs two characters to check and room for one more, so the check takes the last
    // character the frame can hold.
    if (static_cast<int>(msg.length()) + 1 > wm.GetPlayerSayMsgMaxSize() || msg.length() < 2)
        return false;
    unsigned char check = XOR(msg);
    RoundCheck(check);
    msg += static_cast<char>(check);
    return true;
}

bool Say::XORCheck(std::string msg)
{
    if (msg.length() < 3)
        return false;
    // Recomputes the check over all but the last character the same way AddXORCode built it; below
    // three characters there is nothing to check.
    unsigned char check = XOR(msg.substr(0, msg.length() - 1));
    RoundCheck(check);
    return static_cast<unsigned char>(msg.back()) == check;
}

unsigned char Say::XOR(std::string msg) { return XorOfText(msg); }

void Say::RoundCheck(unsigned char& c) { c = SayableCheckCharacter(c); }

void Say::ParseHeardMsg(std::string msg)
{
    // Cleared first so PrintHeardMsg reports only a frame this call accepted.
    newMsgParsed = false;
    if (static_cast<int>(msg.length()) != sayMsgMaxSize) {
        WriteSayReportAt(kSaySource, __LINE__,
                         " ***ERROR*** ParseHearMessage: Length. length:" + std::to_string(msg.length())
                             + " message:" + PrintableText(msg));
        return;
    }
    if (!XORCheck(msg)) {
        WriteSayReportAt(kSaySource, __LINE__, " ***ERROR*** ParseHearMessage: XOR check. ");
        return;
    }
    if (!ParsePieces(msg))
        return;
    // A frame naming a number outside the uniform range is dropped even when believable.
    if (ParsedMsgIsBelievable() && IsUnum(onePlayerParser.getUnum())) {
        newMsgParsed = true;
        UpdateAudioMemory();
    }
}

bool Say::ParsePieces(const std::string& msg)
{
    struct Piece
    {
        SayMessageParser& parser;
        std::size_t length;
        const char* report;
    };
    // Pieces sit in frame order, each starting where the previous one's fixed length ended, so
    // this order must match GenerateSayMsg.
    const Piece pieces[] = {
        {signatureParser, SignatureMessageParser::slength(), " ***ERROR*** ParseHearMessage: Signature. "},
        {gameTimeParser, GameTimeMessageParser::slength(), " ***ERROR*** ParseHearMessage: GameTime. "},
        {ballParser, BallMessageParser::slength(), " ***ERROR*** ParseHearMessage: BallPos. "},
        {onePlayerParser, OnePlayerMessageParser::slength(), " ***ERROR*** ParseHearMessage: PlayerMessage. "},
        {attackingFormationParser, AttackingFormationMessageParser::slength(),
         " ***ERROR*** ParseHearMessage: AttackingFormationMessage. "},
    };
    std::size_t offset = 0;
    for (const Piece& piece : pieces) {
        // Past the end a parser gets empty text; substr also cuts a piece that runs over the end,
        // and the parser's length check then refuses it.
        const std::string text = offset < msg.length() ? msg.substr(offset, piece.length) : std::string();
        // Zero counts as failure too, so each parser must consume at least one character.
        if (piece.parser.parse(text.c_str()) <= 0) {
            WriteSayReportAt(kSaySource, __LINE__, piece.report);
            return false;
        }
        offset += piece.length;
    }
    return true;
}

bool Say::ParsedMsgIsBelievable()
{
    // The parsed side is only TI_LEFT or TI_RIGHT, so an agent whose own index is TI_NONE accepts
    // no frame.
    if (onePlayerParser.getSide() != wm.GetMyTeamIndex())
        return false;
    // Example: local time 10.00 and frame time 9.94 give age 0.06, within 0.061 and accepted; 9.93
    // gives 0.07 and is refused. A negative age means the sender's clock is ahead.
    const double age = static_cast<double>(wm.GetCurrentServerTime()) - gameTimeParser.getGameTime();
    return age <= kMaxFrameAge + kClockTolerance && -age <= kMaxFrameLead + kClockTolerance;
}

void Say::UpdateAudioMemory()
{
    const int sender = onePlayerParser.getUnum();
    if (!IsUnum(sender))
        return;
    // Each field is overwritten, but roles named by earlier frames stay for numbers this frame
    // does not name.
    AudioMemory& memory = audioMemory[sender];
    memory.saidTime = gameTimeParser.getGameTime();
    memory.ballPos = ballParser.getBallPos();
    memory.unum = sender;
    memory.agentPos = onePlayerParser.getPos();
    memory.fallDown = onePlayerParser.isFallDown();
    memory.canSeeBall = onePlayerParser.canSeeBall();
    memory.role = onePlayerParser.getRole();
    memory.formationTrusted = onePlayerParser.formationCanBeTrusted();
    memory.opponentCloseToBall = signatureParser.hasUsedSignatureWithMessage();
    // formationParser is not among the pieces ParsePieces runs, so this copies the code it already
    // held.
    memory.formationCode = formationParser.getFormationCode();

    // Pairs each number named by the attacking-formation piece with its role; an invalid number is
    // skipped.
    const std::pair<int, Role> assigned[] = {
        {attackingFormationParser.getAttackerUnum(), ROLE_ATTACKER},
        {attackingFormationParser.getOffenMidfielderUnum(), ROLE_OFFENSIVE_MIDFIELDER},
        {attackingFormationParser.getLeftAttackerUnum(), ROLE_LEFT_ATTACKER},
        {attackingFormationParser.getRightAttackerUnum(), ROLE_RIGHT_ATTACKER},
        {attackingFormationParser.getLeftMidfielderUnum(), ROLE_LEFT_SIDE_MIDFIELDER},
        {attackingFormationParser.getRightMidfielderUnum(), ROLE_RIGHT_SIDE_MIDFIELDER},
    };
    for (const auto& entry : assigned)
        if (IsUnum(entry.first))
            memory.roles[entry.first] = entry.second;
}

void Say::InitAudioMemory()
{
    // Slot 0 is left alone so it keeps the defaults the readers in Say.h return for bad numbers.
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum)
        audioMemory[unum] = AudioMemory();
}
