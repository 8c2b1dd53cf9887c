/*
 * Pins down the byte format of save files and how SaveStore behaves on it. Some tests save through
 * the store, compare the bytes in a temporary folder and load the values back; others write
 * hand-made or damaged bytes and check what still reads and how many errors are logged. A file is
 * a run of records, each made of 0x7E, tag length, tag, little-endian length, an optional kind
 * byte, 0xFF, type hash, payload and 0x7B. Identifiers read file?tag=name, and the file part alone
 * stands for the whole file.
 */
#include "platform/core/Log.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SaveTypeHash.h"

#include "platform/save/SaveTestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <bit>
#include <functional>

namespace lodestar {

namespace {

// Blue is 7 rather than 2, so the expected payload shows that the enumerator's value is stored and
// not its position.
enum class TestColour : int32_t { Red = 0, Green = 1, Blue = 7 };

// The string sits between two fixed-size fields, so weight is only found correctly if the string's
// length was written and read back right.
struct TestPoint {
    int32_t id = 0;
    std::string name;
    float weight = 0.0f;
};

// The payload holds no field names or offsets, so Write and ReadInto must handle the same fields
// in the same order. TestPoint{3, "x", 1.5f} becomes 03 00 00 00, then 01 'x', then 00 00 C0 3F.
class TestPointSaveType : public SaveType<TestPoint> {
public:
    // The hash expected in the record header is computed from this same name, so changing it here
    // changes the saved bytes.
    TestPointSaveType() : SaveType("TestPoint") {}
    void Write(const TestPoint& r, SaveWriter& w) const override {
        w.WriteInt(r.id);
        w.WriteString(r.name);
        w.WriteFloat(r.weight);
    }
    void ReadInto(SaveReader& r, TestPoint& p) const override {
        p.id = r.ReadInt();
        p.name = r.ReadString();
        p.weight = r.ReadFloat();
    }
};

// Builds the expected bytes by shifting, lowest byte first, so the result does not depend on the
// host's byte order: 0xFFFFFFFE gives FE FF FF FF.
std::vector<uint8_t> Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Lists the tags in file order, which lets the tests check where a save puts its record and not
// just that it is there.
std::vector<std::string> Tags(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> tags;
    SaveFile file(bytes);
    for (const SaveEntry& e : file.Records()) tags.push_back(e.tag);
    return tags;
}

class SaveStoreTest : public ::testing::Test {
protected:
    // Runs before every test, so the type is registered again each time, always ahead of the first
    // save or load of a TestPoint.
    void SetUp() override { SaveStore::RegisterType<TestPoint>(std::make_unique<TestPointSaveType>()); }
    // GoogleTest builds a new fixture object for each test, so each one has its own folder object
    // and starts without another test's files.
    SaveTestFolder folder;
};

}  // namespace

TEST_F(SaveStoreTest, MuteSfxRecordIsTheKnownTwentyBytes) {
    ASSERT_TRUE(SaveStore::SaveBool("global.dat?tag=muteSFX", true));
    // The length field, 7, counts everything after itself: the 0xFF marker (1), the hash (4), the
    // value (1) and the closing 0x7B (1). With 0x7E, the tag's length byte, the seven letters and
    // the four length bytes in front, that makes 20 bytes.
    std::vector<uint8_t> expected = {0x7E, 0x07, 0x6D, 0x75, 0x74, 0x65, 0x53, 0x46, 0x58, 0x07,
                                     0x00, 0x00, 0x00, 0xFF, 0x9C, 0x7C, 0x4D, 0xAD, 0x01, 0x7B};
    EXPECT_EQ(folder.Bytes("global.dat"), expected);
    EXPECT_EQ(SaveStore::LoadBool("global.dat?tag=muteSFX"), true);
}

TEST_F(SaveStoreTest, TypeHashesFollowTheNameAlgorithm) {
    // The cast compares the hash as a bit pattern, since most of these expected values have the
    // top bit set and would be negative as signed 32-bit numbers.
    EXPECT_EQ(static_cast<uint32_t>(SaveTypeHash::Of("InventoryItem")), 0xE628260Eu);
    EXPECT_EQ(static_cast<uint32_t>(SaveTypeHash::Of("OreData")), 0xD2DA72F0u);
    EXPECT_EQ(static_cast<uint32_t>(SaveTypeHash::Of("PlayerStatistics")), 0xD2D0996Au);
    EXPECT_EQ(static_cast<uint32_t>(SaveTypeHash::Of("TileSystemData")), 0x1ACDB30Au);
    EXPECT_EQ(static_cast<uint32_t>(SaveTypeHash::Of("TileSystemDataFoW")), 0x8160E535u);
    EXPECT_EQ(SaveTypeHash::Of(""), 0);
}

// Every value type: its header carries the fixed hash, its payload the plain encoding, and it reads back.
TEST_F(SaveStoreTest, EveryValueTypeRoundTripsWithItsHashAndEncoding) {
    // One value type per case. A kind of 0 means that no kind byte is expected in the file, and
    // payload is only what lies between the hash and the closing 0x7B.
    struct Case {
        std::string tag;
        std::function<bool(const std::string&)> save;
        uint8_t kind;
        uint32_t hash;
        std::vector<uint8_t> payload;
        std::function<bool(const std::string&)> loadsBack;
    };
    // A list carries the hash of its element type, so "enums" shares its hash with "e" and
    // "vectors" with "v3"; the kind byte 0x53 tells them apart. List payloads start with 0x00 and
    // a count, followed by the elements back to back, while a byte array (0x51) has the count
    // alone in front. In the floats, 0x3FC00000 is 1.5 and 0xC0000000 is -2.
    const std::vector<Case> cases = {
        {"b", [](auto& id) { return SaveStore::SaveBool(id, true); }, 0, 0xAD4D7C9C, {1},
         [](auto& id) { return SaveStore::LoadBool(id) == true; }},
        {"i", [](auto& id) { return SaveStore::SaveInt(id, -2); }, 0, 0xE2A80856, Le32(0xFFFFFFFE),
         [](auto& id) { return SaveStore::LoadInt(id) == -2; }},
        {"l", [](auto& id) { return SaveStore::SaveLong(id, 0x0102030405060708); }, 0, 0xBB565D87,
         {8, 7, 6, 5, 4, 3, 2, 1}, [](auto& id) { return SaveStore::LoadLong(id) == 0x0102030405060708; }},
        {"f", [](auto& id) { return SaveStore::SaveFloat(id, 1.5f); }, 0, 0x6E3ED76B, Le32(0x3FC00000),
         [](auto& id) { return SaveStore::LoadFloat(id) == 1.5f; }},
        {"e", [](auto& id) { return SaveStore::SaveEnum(id, TestColour::Blue); }, 0, 0x84AE0090, Le32(7),
         [](auto& id) { return SaveStore::LoadEnum<TestColour>(id) == TestColour::Blue; }},
        {"v2", [](auto& id) { return SaveStore::SaveVector2(id, Vector2(1.5f, -2)); }, 0, 0xB59A00D5,
         Cat({Le32(0x3FC00000), Le32(0xC0000000)}),
         [](auto& id) {
             auto v = SaveStore::LoadVector2(id);
             return v && v->x == 1.5f && v->y == -2;
         }},
        {"v3", [](auto& id) { return SaveStore::SaveVector3(id, Vector3(1.5f, -2, 0)); }, 0, 0xEC66DC46,
         Cat({Le32(0x3FC00000), Le32(0xC0000000), Le32(0)}),
         [](auto& id) {
             auto v = SaveStore::LoadVector3(id);
             return v && v->x == 1.5f && v->y == -2 && v->z == 0;
         }},
        {"bytes", [](auto& id) { return SaveStore::SaveBytes(id, {255, 0, 9}); }, 0x51, 0x369FC2DB,
         Cat({Le32(3), {255, 0, 9}}),
         [](auto& id) { return SaveStore::LoadBytes(id) == std::vector<uint8_t>{255, 0, 9}; }},
        {"enums",
         [](auto& id) { return SaveStore::SaveList(id, std::vector<TestColour>{TestColour::Green, TestColour::Red}); },
         0x53, 0x84AE0090, Cat({{0}, Le32(2), Le32(1), Le32(0)}),
         [](auto& id) {
             return SaveStore::LoadList<TestColour>(id) == std::vector<TestColour>{TestColour::Green, TestColour::Red};
         }},
        {"strings", [](auto& id) { return SaveStore::SaveList(id, std::vector<std::string>{"ab", ""}); }, 0x53,
         0xFDE9F1EE, Cat({{0}, Le32(2), {2, 'a', 'b', 0}}),
         [](auto& id) { return SaveStore::LoadList<std::string>(id) == std::vector<std::string>{"ab", ""}; }},
        {"vectors", [](auto& id) { return SaveStore::SaveList(id, std::vector<Vector3>{Vector3(0, 0, 1.5f)}); },
         0x53, 0xEC66DC46, Cat({{0}, Le32(1), Le32(0), Le32(0), Le32(0x3FC00000)}),
         [](auto& id) {
             auto v = SaveStore::LoadList<Vector3>(id);
             return v && v->size() == 1 && (*v)[0].z == 1.5f;
         }},
        {"point", [](auto& id) { return SaveStore::SaveRecord(id, TestPoint{3, "x", 1.5f}); }, 0,
         static_cast<uint32_t>(SaveTypeHash::Of("TestPoint")), Cat({Le32(3), {1, 'x'}, Le32(0x3FC00000)}),
         [](auto& id) {
             auto p = SaveStore::LoadRecord<TestPoint>(id);
             return p && p->id == 3 && p->name == "x" && p->weight == 1.5f;
         }},
        {"points",
         [](auto& id) { return SaveStore::SaveList(id, std::vector<TestPoint>{{1, "", 0}, {2, "y", 0}}); }, 0x53,
         static_cast<uint32_t>(SaveTypeHash::Of("TestPoint")),
         Cat({{0}, Le32(2), Le32(1), {0}, Le32(0), Le32(2), {1, 'y'}, Le32(0)}),
         [](auto& id) {
             auto p = SaveStore::LoadList<TestPoint>(id);
             return p && p->size() == 2 && (*p)[1].id == 2 && (*p)[1].name == "y";
         }},
    };
    // One capture spans all the cases, so a single error during any save or load fails the check
    // at the end.
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Each case has a file to itself, so the whole file can be compared with one expected
        // record.
        std::string file = c.tag + ".dat";
        std::string id = file + "?tag=" + c.tag;
        ASSERT_TRUE(c.save(id));
        // One byte is enough for the tag length, as the tags used here are at most a few letters
        // long.
        std::vector<uint8_t> header = {0x7E, uint8_t(c.tag.size())};
        header.insert(header.end(), c.tag.begin(), c.tag.end());
        // Kind byte if there is one, marker, hash, payload and terminator. For "i" this is 0 + 1 +
        // 4 + 4 + 1 = 10; for "enums", with a 13-byte payload, it is 1 + 1 + 4 + 13 + 1 = 20.
        size_t length = (c.kind ? 1 : 0) + 1 + 4 + c.payload.size() + 1;
        std::vector<uint8_t> value = c.kind ? std::vector<uint8_t>{c.kind, 0xFF} : std::vector<uint8_t>{0xFF};
        EXPECT_EQ(folder.Bytes(file), Cat({header, Le32(uint32_t(length)), value, Le32(c.hash), c.payload, {0x7B}}));
        EXPECT_TRUE(c.loadsBack(id));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SaveStoreTest, EmptyListAndLongStringBytes) {
    ASSERT_TRUE(SaveStore::SaveList("a.dat?tag=a", std::vector<TestColour>{}));
    // An empty list is still a full record with a count of 0, and loads as an empty list rather
    // than as absent. Its length is 2 + 4 + 1 + 4 + 1 = 12.
    EXPECT_EQ(folder.Bytes("a.dat"),
              Cat({{0x7E, 1, 'a'}, Le32(12), {0x53, 0xFF}, Le32(0x84AE0090), {0}, Le32(0), {0x7B}}));
    EXPECT_EQ(SaveStore::LoadList<TestColour>("a.dat?tag=a"), std::vector<TestColour>{});

    std::string text(200, 's');
    ASSERT_TRUE(SaveStore::SaveList("s.dat?tag=s", std::vector<std::string>{text}));
    std::vector<uint8_t> bytes = folder.Bytes("s.dat");
    const size_t element = 3 + 4 + 2 + 4 + 1 + 4;  // tag, length, kind and marker, hash, 0x00, count
    // The string starts at offset 18 with two length bytes, then come its 200 characters and the
    // terminator, 221 bytes in all.
    ASSERT_EQ(bytes.size(), element + 2 + 200 + 1);
    // String lengths are stored seven bits at a time, lowest first, with the top bit set while
    // more follow. For 200 the low seven bits are 0x48, written as 0xC8, and 200 >> 7 leaves 0x01.
    EXPECT_EQ(bytes[element], 0xC8);
    EXPECT_EQ(bytes[element + 1], 0x01);
    EXPECT_EQ(SaveStore::LoadList<std::string>("s.dat?tag=s"), std::vector<std::string>{text});
}

TEST_F(SaveStoreTest, SaveReplacesItsTagAtTheFrontAndDeleteKeepsTheOrder) {
    // Each save puts its record in front of the others, so saving a, b, c leaves them as c, b, a.
    for (const char* tag : {"a", "b", "c"}) SaveStore::SaveInt(std::string("SG1.dat?tag=") + tag, 1);
    EXPECT_EQ(Tags(folder.Bytes("SG1.dat")), (std::vector<std::string>{"c", "b", "a"}));

    // Saving an existing tag takes out the old record and puts the new one first; c and a keep
    // their order behind it.
    SaveStore::SaveInt("SG1.dat?tag=b", 2);
    EXPECT_EQ(Tags(folder.Bytes("SG1.dat")), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(SaveStore::LoadInt("SG1.dat?tag=b"), 2);

    std::vector<uint8_t> before = folder.Bytes("SG1.dat");
    // Deleting a tag that is not there counts as success and leaves the bytes as they were.
    EXPECT_TRUE(SaveStore::Delete("SG1.dat?tag=missing"));
    EXPECT_EQ(folder.Bytes("SG1.dat"), before);

    EXPECT_TRUE(SaveStore::Delete("SG1.dat?tag=c"));
    EXPECT_EQ(Tags(folder.Bytes("SG1.dat")), (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(SaveStore::Exists("SG1.dat?tag=c"));
    EXPECT_TRUE(SaveStore::Exists("SG1.dat?tag=a"));

    EXPECT_TRUE(SaveStore::Exists("SG1.dat"));
    // Without a ?tag= part the identifier names the file itself, so this removes the file with the
    // records still in it.
    EXPECT_TRUE(SaveStore::Delete("SG1.dat"));
    EXPECT_FALSE(SaveStore::Exists("SG1.dat"));
}

TEST_F(SaveStoreTest, MissingFilesAndTagsReadAsAbsent) {
    LogCapture log;
    EXPECT_FALSE(SaveStore::Exists("SG2.dat?tag=level"));
    EXPECT_FALSE(SaveStore::Exists("SG2.dat"));
    // The tag is already absent, so the delete succeeds, and it must not create the file on the
    // way.
    EXPECT_TRUE(SaveStore::Delete("SG2.dat?tag=level"));
    EXPECT_FALSE(std::filesystem::exists(folder.File("SG2.dat")));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // A load without the existence test first is the caller's slip: absent, and said so.
    EXPECT_EQ(SaveStore::LoadInt("SG2.dat?tag=level"), std::nullopt);
    // The tag now exists but holds a bool, so loading it as an int gives nothing and logs the
    // second of the two errors counted below.
    SaveStore::SaveBool("SG2.dat?tag=level", true);
    EXPECT_EQ(SaveStore::LoadInt("SG2.dat?tag=level"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// Each kind of damage makes the value absent with exactly one error; nothing is read out of bounds.
TEST_F(SaveStoreTest, DamagedValuesReadAsAbsentWithOneError) {
    // Saved first so that it ends up last: the damage is done to "list", with the intact "first"
    // in front of it.
    SaveStore::SaveList("SG1L0.dat?tag=list", std::vector<int32_t>{1, 2, 3});
    SaveStore::SaveInt("SG1L0.dat?tag=first", 5);
    const std::vector<uint8_t> good = folder.Bytes("SG1L0.dat");
    // "first" comes first (21 bytes); then "list": tag marker, tag, length, kind, marker, hash, 0x00, count.
    const size_t list = 1 + 6 + 4 + 1 + 4 + 4 + 1;
    // Offset 38, from 21 + 17. The damage below is placed relative to these two offsets: the
    // length field starts at list + 6 and the hash at count - 5.
    const size_t count = list + 1 + 5 + 4 + 2 + 4 + 1;

    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // The flipped bit turns the length 24 into 88, past the end of the 55-byte file. The oversized
    // count claims a million elements where 12 bytes of them exist. The wrong hash is that of a
    // bool, and the stray byte stands where the next 0x7E is expected.
    const std::vector<Case> cases = {
        {"truncated", [](auto& b) { b.resize(b.size() - 3); }},
        {"flipped length byte", [&](auto& b) { b[list + 1 + 5] ^= 0x40; }},
        {"oversized count", [&](auto& b) { std::copy_n(Le32(1000000).begin(), 4, b.begin() + count); }},
        {"wrong hash", [&](auto& b) { std::copy_n(Le32(0xAD4D7C9C).begin(), 4, b.begin() + count - 5); }},
        {"stray byte before the record", [&](auto& b) { b.insert(b.begin() + list, 0x41); }},
        {"missing terminator", [](auto& b) { b.back() = 0x00; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages a new copy of the good bytes, so one kind of damage never adds to
        // another.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        folder.Write("SG1L0.dat", bytes);
        LogCapture log;
        EXPECT_EQ(SaveStore::LoadList<int32_t>("SG1L0.dat?tag=list"), std::nullopt);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        // What lies before the damage still reads.
        EXPECT_EQ(SaveStore::LoadInt("SG1L0.dat?tag=first"), 5);
        // Still one error: reading the earlier record does not report the damage behind it again.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

// A bool is one byte, 0 or 1; anything else is damage, not true. A record whose value header cannot
// be read does not exist for the existence test either, so the caller's default applies.
TEST_F(SaveStoreTest, DamagedBoolsAndUnreadableHeadersReadAsAbsent) {
    // A complete bool record for tag "b" up to its value; each use adds the value byte and the
    // closing 0x7B, which the length of 7 already counts.
    const std::vector<uint8_t> header = {0x7E, 1, 'b', 7, 0, 0, 0, 0xFF, 0x9C, 0x7C, 0x4D, 0xAD};
    for (uint8_t byte : {uint8_t{2}, uint8_t{0x7F}, uint8_t{0xFF}}) {
        SCOPED_TRACE(int(byte));
        folder.Write("global.dat", Cat({header, {byte, 0x7B}}));
        LogCapture log;
        EXPECT_EQ(SaveStore::LoadBool("global.dat?tag=b"), std::nullopt);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    folder.Write("global.dat", Cat({header, {1, 0x7B}}));
    EXPECT_EQ(SaveStore::LoadBool("global.dat?tag=b"), true);

    // An encrypted record and one without its type marker: the walk goes on past them, the tests fail.
    folder.Write("SG1.dat", Cat({{0x7E, 1, 'e'}, Le32(7), {0x7F, 0xFF}, Le32(0xAD4D7C9C), {0x7B},
                                 {0x7E, 1, 'm'}, Le32(6), {0x00}, Le32(0xAD4D7C9C), {0x7B},
                                 {0x7E, 1, 'g'}, Le32(7), {0xFF}, Le32(0xAD4D7C9C), {1, 0x7B}}));
    LogCapture log;
    // Both records have a correct length, so the walk can step over them to reach "g". Unlike a
    // tag that is simply missing, each of these logs an error when asked for.
    EXPECT_FALSE(SaveStore::Exists("SG1.dat?tag=e"));
    EXPECT_FALSE(SaveStore::Exists("SG1.dat?tag=m"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(SaveStore::Exists("SG1.dat?tag=g"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(SaveStoreTest, SavingOverADamagedFileKeepsWhatWasReadable) {
    SaveStore::SaveInt("SG1.dat?tag=a", 1);
    SaveStore::SaveInt("SG1.dat?tag=b", 2);
    std::vector<uint8_t> bytes = folder.Bytes("SG1.dat");
    // "a" was saved first and so lies at the end of the file; dropping one byte takes its
    // terminator.
    bytes.resize(bytes.size() - 1);  // "a" is cut short
    folder.Write("SG1.dat", bytes);

    LogCapture log;
    EXPECT_FALSE(SaveStore::Exists("SG1.dat?tag=a"));
    EXPECT_TRUE(SaveStore::SaveInt("SG1.dat?tag=c", 3));
    // One error from the existence test and one from the save, which meets the same damage while
    // reading the old file.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // The save rewrites the file from the records it could read, so "b" survives, "a" is gone, and
    // the result has no damage left.
    EXPECT_EQ(Tags(folder.Bytes("SG1.dat")), (std::vector<std::string>{"c", "b"}));
    EXPECT_TRUE(SaveFile(folder.Bytes("SG1.dat")).Damage().empty());
}

TEST_F(SaveStoreTest, IdentifiersThatLeaveTheDataFolderAreRefused) {
    std::filesystem::path outside = folder.Path().parent_path();
    // The folder's own name goes into the escaping file name, which ties the path checked outside
    // the folder to this test.
    std::string name = folder.Path().filename().string();
    for (std::string file : {std::string("../") + name + "-x.dat", std::string("sub/x.dat"), std::string("..\\x.dat"),
                             std::string(".."), std::string("")}) {
        SCOPED_TRACE(file);
        LogCapture log;
        EXPECT_FALSE(SaveStore::SaveBool(file + "?tag=a", true));
        EXPECT_EQ(SaveStore::LoadBool(file + "?tag=a"), std::nullopt);
        EXPECT_FALSE(SaveStore::Exists(file + "?tag=a"));
        EXPECT_FALSE(SaveStore::Delete(file));
        EXPECT_FALSE(SaveStore::Rename("global.dat", file));
        EXPECT_FALSE(SaveStore::Rename(file, "global.dat"));
        // One error for each of the six calls. The existence test is among them: a refused
        // identifier is reported, while a file that is merely missing is not.
        EXPECT_EQ(log.Count(LogLevel::Error), 6);
    }
    EXPECT_FALSE(std::filesystem::exists(outside / (name + "-x.dat")));
    // The refused calls leave nothing behind inside the data folder either.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    // An absolute path is taken as it stands (the tool and the old-save migration use one).
    std::string absolute = folder.File("abs.dat").string();
    // The absolute path points into the data folder, so the plain name in the next line must reach
    // the same file.
    EXPECT_TRUE(SaveStore::SaveInt(absolute + "?tag=n", 4));
    EXPECT_EQ(SaveStore::LoadInt("abs.dat?tag=n"), 4);
}

TEST_F(SaveStoreTest, RenameMovesTheBytesOverTheTarget) {
    SaveStore::SaveInt("old.dat?tag=n", 1);
    SaveStore::SaveInt("global.dat?tag=n", 2);
    const std::vector<uint8_t> moved = folder.Bytes("old.dat");
    EXPECT_TRUE(SaveStore::Rename("old.dat", "global.dat"));
    EXPECT_FALSE(SaveStore::Exists("old.dat"));
    EXPECT_EQ(folder.Bytes("global.dat"), moved);

    LogCapture log;
    // The source is gone after the first move, so this fails and must leave the target alone.
    EXPECT_FALSE(SaveStore::Rename("old.dat", "global.dat"));
    // A rename works on whole files, so an identifier with a tag is refused.
    EXPECT_FALSE(SaveStore::Rename("global.dat?tag=n", "other.dat"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(folder.Bytes("global.dat"), moved);
}

// The old-save folder may sit on another file system; the move then copies, syncs and removes.
TEST_F(SaveStoreTest, RenameAcrossFileSystems) {
    struct stat shm {}, data {};
    // Differing device numbers show that the two folders are on separate file systems. They are
    // compared only once both stat calls have succeeded; otherwise the test is skipped, as a move
    // within one file system would not exercise the copy.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(folder.Path().c_str(), &data) != 0 || shm.st_dev == data.st_dev)
        GTEST_SKIP() << "no second file system to move from";
    std::string pattern = "/dev/shm/lodestar-save-XXXXXX";
    // mkdtemp replaces the X characters in place, which is why the pattern is a writable string
    // and not a literal.
    std::filesystem::path other = ::mkdtemp(pattern.data());
    std::string from = (other / "global.dat").string();
    SaveStore::SaveInt(from + "?tag=n", 7);
    EXPECT_TRUE(SaveStore::Rename(from, "global.dat"));
    EXPECT_FALSE(std::filesystem::exists(from));
    EXPECT_EQ(SaveStore::LoadInt("global.dat?tag=n"), 7);
    // This folder lies outside the fixture's own, so the test removes it itself.
    std::filesystem::remove_all(other);
}

}  // namespace lodestar
