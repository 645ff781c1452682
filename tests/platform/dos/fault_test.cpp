/*
 * Checks the faults that can be injected into DOS file calls, first their text form and then their
 * effect. The parameterized suite parses texts and compares the resulting Fault field by field.
 * The other tests arm faults with InjectFault and then make calls in a fixed order, because a
 * fault strikes at a call number or after a byte count. An `afterBytes` of -1 means that no byte
 * count is set, and the optional fourth field makes the fault kill the process instead of
 * returning an error.
 */
#include "platform/dos/fault.h"

#include <signal.h>

#include <array>
#include <optional>
#include <string>

#include "dos_fixture.h"

namespace {

using dos::Error;
using dos::Fault;
using dos::OpenMode;
using dos::Operation;
using dostest::Bytes;

// An empty `fault` means that the parser must refuse the text.
struct ParseCase {
    std::string text;
    std::optional<Fault> fault;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParseFaultTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseFaultTest, ReadsTheOperationAndWhenItFails) {
    const std::optional<Fault> parsed = dos::ParseFault(GetParam().text);
    // An assertion that ends the test, so that below both sides hold a value or neither does, and
    // reading the expected fault is valid.
    ASSERT_EQ(parsed.has_value(), GetParam().fault.has_value());
    if (parsed) {
        EXPECT_EQ(parsed->operation, GetParam().fault->operation);
        EXPECT_EQ(parsed->call, GetParam().fault->call);
        EXPECT_EQ(parsed->afterBytes, GetParam().fault->afterBytes);
        EXPECT_EQ(parsed->kills, GetParam().fault->kills);
    }
}

// An omitted call number becomes 1 and an omitted byte count -1, so `write` gives {Write, 1, -1}
// and `open:call=2` gives {Open, 2, -1}. `after` is refused for open and replace, call numbers
// start at 1, and operation names are case-sensitive. Trailing characters spoil a number, as in
// `2x`. `:kill` may follow a bare operation, a call number or a byte count, but not twice.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseFaultTest,
    ::testing::Values(
        ParseCase{"write:after=100", Fault{Operation::Write, 1, 100}},
        ParseCase{"read:after=0", Fault{Operation::Read, 1, 0}},
        ParseCase{"open:call=2", Fault{Operation::Open, 2, -1}},
        ParseCase{"create:call=1", Fault{Operation::Create, 1, -1}},
        ParseCase{"replace", Fault{Operation::Replace, 1, -1}},
        ParseCase{"write", Fault{Operation::Write, 1, -1}}, ParseCase{"open:after=3", std::nullopt},
        ParseCase{"replace:after=3", std::nullopt}, ParseCase{"open:call=0", std::nullopt},
        ParseCase{"open:call=-1", std::nullopt}, ParseCase{"open:call=", std::nullopt},
        ParseCase{"open:call=2x", std::nullopt}, ParseCase{"open:call", std::nullopt},
        ParseCase{"open:", std::nullopt}, ParseCase{"write:size=3", std::nullopt},
        ParseCase{"Write", std::nullopt}, ParseCase{"delete", std::nullopt},
        ParseCase{"", std::nullopt},
        ParseCase{"write:after=7:kill", Fault{Operation::Write, 1, 7, true}},
        ParseCase{"replace:kill", Fault{Operation::Replace, 1, -1, true}},
        ParseCase{"create:call=2:kill", Fault{Operation::Create, 2, -1, true}},
        ParseCase{"write:kill:kill", std::nullopt}, ParseCase{"kill", std::nullopt},
        ParseCase{":kill", std::nullopt}, ParseCase{"write:after=7:kil", std::nullopt}));

class FaultTest : public dostest::DosTest {};

TEST_F(FaultTest, ACallFaultFailsThatCallAlone) {
    WriteHostFile("a.fnt");
    // The count starts with the Open calls made after this line: the first passes, the second
    // fails, and the third passes again because the fault does not repeat.
    Dos().InjectFault({Operation::Open, 2, -1});
    const dos::Result<dos::Handle> first = Dos().Open("A.FNT", OpenMode::Read);
    EXPECT_TRUE(first.Ok());
    EXPECT_EQ(Dos().Open("A.FNT", OpenMode::Read).ErrorCode(), Error::AccessDenied);
    const dos::Result<dos::Handle> third = Dos().Open("A.FNT", OpenMode::Read);
    EXPECT_TRUE(third.Ok());
    EXPECT_TRUE(Dos().Close(*first).Ok());
    EXPECT_TRUE(Dos().Close(*third).Ok());

    Dos().InjectFault({Operation::Create, 1, -1});
    EXPECT_FALSE(Dos().Create("NEW.FNT").Ok());
    // The fault has to strike before the host file is made, or an empty file would stay behind.
    EXPECT_FALSE(std::filesystem::exists(Start() / "new.fnt"));
}

TEST_F(FaultTest, AWriteFaultAfterSomeBytesWritesThemAndThenReportsAFullDisk) {
    // The byte count runs across calls. Of the 5 bytes, "abc" takes 3 and "defg" gets the 2 that
    // are left, reported as a short but successful write; with none left, the next write fails.
    Dos().InjectFault({Operation::Write, 1, 5});
    const dos::Result<dos::Handle> handle = Dos().Create("NEW.FNT");
    ASSERT_TRUE(handle.Ok());
    EXPECT_EQ(*Dos().Write(*handle, Bytes("abc")), 3u);
    EXPECT_EQ(*Dos().Write(*handle, Bytes("defg")), 2u);
    EXPECT_EQ(Dos().Write(*handle, Bytes("h")).ErrorCode(), Error::DiskFull);
    EXPECT_TRUE(Dos().Close(*handle).Ok());
    EXPECT_EQ(ReadHostFile("new.fnt"), "abcde");
}

// The process dies where the fault strikes: after the byte count for a write, at the call for a
// replace, with what was written until then on disk and nothing after.
TEST_F(FaultTest, AKillingFaultStopsTheProcessWhereItStrikes) {
    // The block runs in a child process, so the kill spares the test itself and the fault is not
    // armed in the parent's instance. The temporary tree is on disk and shared, which lets the
    // parent read what the child wrote.
    EXPECT_EXIT(
        {
            Dos().InjectFault({Operation::Write, 1, 5, true});
            const dos::Result<dos::Handle> handle = Dos().Create("NEW.FNT");
            (void)Dos().Write(*handle, Bytes("abc"));
            (void)Dos().Write(*handle, Bytes("defg"));
            (void)Dos().Write(*handle, Bytes("h"));
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadHostFile("new.fnt"), "abcde");

    WriteHostFile("old.fnt", "old");
    EXPECT_EXIT(
        {
            Dos().InjectFault({Operation::Replace, 1, -1, true});
            (void)Dos().ReplaceFile("OLD.FNT", Bytes("new"));
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The old contents must survive whole: a replace killed at its call has not yet touched the
    // file.
    EXPECT_EQ(ReadHostFile("old.fnt"), "old");
}

TEST_F(FaultTest, AReadFaultAfterSomeBytesDeliversThemAndThenFails) {
    WriteHostFile("a.fnt", "0123456789");
    // Four bytes may be read: 3 fill the buffer, 1 more comes as a short read, and the next call
    // fails.
    Dos().InjectFault({Operation::Read, 1, 4});
    const dos::Result<dos::Handle> handle = Dos().Open("A.FNT", OpenMode::Read);
    ASSERT_TRUE(handle.Ok());
    std::array<std::uint8_t, 3> buffer{};
    EXPECT_EQ(*Dos().Read(*handle, buffer), 3u);
    EXPECT_EQ(*Dos().Read(*handle, buffer), 1u);
    EXPECT_EQ(Dos().Read(*handle, buffer).ErrorCode(), Error::ReadFault);
    Dos().ClearFaults();
    EXPECT_EQ(*Dos().Read(*handle, buffer), 3u);
    // The failed read did not move the file position, so after ClearFaults reading goes on at
    // offset 4.
    EXPECT_EQ(buffer[0], '4');
    EXPECT_TRUE(Dos().Close(*handle).Ok());
}

TEST_F(FaultTest, ACallFaultOfReadOrWriteFailsThatTransferWhole) {
    WriteHostFile("a.fnt", "0123456789");
    // Both faults are armed together and count their own operation, so the read does not use up a
    // call of the write fault.
    Dos().InjectFault({Operation::Read, 1, -1});
    Dos().InjectFault({Operation::Write, 2, -1});
    const dos::Result<dos::Handle> handle = Dos().Open("A.FNT", OpenMode::ReadWrite);
    ASSERT_TRUE(handle.Ok());
    std::array<std::uint8_t, 4> buffer{};
    EXPECT_EQ(Dos().Read(*handle, buffer).ErrorCode(), Error::ReadFault);
    EXPECT_EQ(*Dos().Read(*handle, buffer), 4u);
    EXPECT_EQ(*Dos().Write(*handle, Bytes("ab")), 2u);
    EXPECT_FALSE(Dos().Write(*handle, Bytes("cd")).Ok());
    EXPECT_TRUE(Dos().Close(*handle).Ok());
    // The failed read moved nothing, so the second one took bytes 0 to 3. "ab" then replaced bytes
    // 4 and 5, and the failed write of "cd" left the rest as it was.
    EXPECT_EQ(ReadHostFile("a.fnt"), "0123ab6789");
}

}  // namespace
