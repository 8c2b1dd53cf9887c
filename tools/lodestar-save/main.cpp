// lodestar-save: look into and mend save files.
//   dump FILE                     one line per record
//   set FILE TAG TYPE VALUE       TYPE bool|int|long|float|enum|vec2|vec3; vectors as x,y or x,y,z;
//                                 a missing FILE is made, as the game makes it
//   delete FILE TAG
// Exit status: 0 done, 1 the file is missing or damaged, the tag to delete is not there, or the write
// failed, 2 bad arguments.

#include "game/GameSaveDump.h"
#include "game/SaveTypes.h"
#include "platform/core/NumberText.h"
#include "platform/core/PrintableText.h"
#include "platform/save/SaveDump.h"
#include "platform/save/SaveIdentifier.h"
#include "platform/save/SaveStore.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace lodestar;

namespace {

// Enumerations are written as their number; the tool knows no names.
enum class AnyEnum : int32_t {};

constexpr const char* kUsage =
    "usage: lodestar-save dump FILE                 print one line per record\n"
    "       lodestar-save set FILE TAG TYPE VALUE   save VALUE under TAG (a missing FILE is made)\n"
    "       lodestar-save delete FILE TAG           remove the record TAG\n"
    "  TYPE: bool (true, false, 1, 0), int, long, float, enum (its number), vec2 (x,y), vec3 (x,y,z)\n"
    "  --help, -h                                   show this text\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "lodestar-save: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

struct ValueType {
    const char* name;
    // How a refused value is told: "'x' is not an int".
    const char* described;
};
constexpr ValueType kTypes[] = {{"bool", "a bool (true, false, 1 or 0)"},
                                {"int", "an int"},
                                {"long", "a long"},
                                {"float", "a float (a finite number)"},
                                {"enum", "an enum (its number)"},
                                {"vec2", "a vec2 (x,y)"},
                                {"vec3", "a vec3 (x,y,z)"}};

const ValueType* FindType(const std::string& name) {
    for (const ValueType& type : kTypes)
        if (name == type.name) return &type;
    return nullptr;
}

std::string TypeList() {
    std::string list;
    for (const ValueType& type : kTypes) list += std::string(list.empty() ? "" : ", ") + type.name;
    return list;
}

std::optional<std::vector<float>> ParseFloats(const std::string& text, size_t count) {
    std::vector<float> values;
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        size_t comma = i + 1 < count ? text.find(',', start) : text.size();
        if (comma == std::string::npos) return std::nullopt;
        std::optional<float> v = NumberText::Read<float>(text.substr(start, comma - start));
        if (!v) return std::nullopt;
        values.push_back(*v);
        start = comma + 1;
    }
    return values;
}

using Setter = std::function<bool(const std::string& id)>;

// How to save VALUE as TYPE through the store; nullopt when VALUE does not fit TYPE.
std::optional<Setter> MakeSetter(const std::string& type, const std::string& value) {
    if (type == "bool") {
        if (value != "true" && value != "false" && value != "1" && value != "0") return std::nullopt;
        bool v = value == "true" || value == "1";
        return Setter([v](const std::string& id) { return SaveStore::SaveBool(id, v); });
    }
    if (type == "int" || type == "enum") {
        std::optional<int32_t> v = NumberText::Read<int32_t>(value);
        if (!v) return std::nullopt;
        if (type == "int") return Setter([v](const std::string& id) { return SaveStore::SaveInt(id, *v); });
        return Setter([v](const std::string& id) { return SaveStore::SaveEnum(id, static_cast<AnyEnum>(*v)); });
    }
    if (type == "long") {
        std::optional<int64_t> v = NumberText::Read<int64_t>(value);
        if (!v) return std::nullopt;
        return Setter([v](const std::string& id) { return SaveStore::SaveLong(id, *v); });
    }
    if (type == "float") {
        std::optional<float> v = NumberText::Read<float>(value);
        if (!v) return std::nullopt;
        return Setter([v](const std::string& id) { return SaveStore::SaveFloat(id, *v); });
    }
    if (type == "vec2" || type == "vec3") {
        std::optional<std::vector<float>> v = ParseFloats(value, type == "vec2" ? 2 : 3);
        if (!v) return std::nullopt;
        if (type == "vec2")
            return Setter([v](const std::string& id) { return SaveStore::SaveVector2(id, Vector2((*v)[0], (*v)[1])); });
        return Setter(
            [v](const std::string& id) { return SaveStore::SaveVector3(id, Vector3((*v)[0], (*v)[1], (*v)[2])); });
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    // Values may be negative numbers, so only a double dash marks an option.
    for (const std::string& arg : args)
        if (arg.starts_with("--")) return Usage("unknown option '" + PrintableText::Of(arg) + "'");
    if (args.empty()) return Usage("no command given");
    const std::string& command = args[0];
    if (command != "dump" && command != "set" && command != "delete")
        return Usage("unknown command '" + PrintableText::Of(command) + "'");
    if (command == "dump" && args.size() != 2) return Usage("dump takes FILE");
    if (command == "set" && args.size() != 5) return Usage("set takes FILE TAG TYPE VALUE");
    if (command == "delete" && args.size() != 3) return Usage("delete takes FILE TAG");
    if (args[1].empty()) return Usage("the file name is empty");
    if (command != "dump" && args[2].empty()) return Usage("the tag is empty");
    std::optional<Setter> setter;
    if (command == "set") {
        const ValueType* type = FindType(args[3]);
        if (type == nullptr)
            return Usage("unknown type '" + PrintableText::Of(args[3]) + "'; the types are " + TypeList());
        setter = MakeSetter(args[3], args[4]);
        if (!setter) return Usage("'" + PrintableText::Of(args[4]) + "' is not " + type->described);
    }

    RegisterSaveTypes();
    std::error_code ec;
    std::string path = std::filesystem::absolute(args[1], ec).lexically_normal().string();
    std::string id = command == "dump" ? path : path + std::string(SaveIdentifier::kTagSeparator) + args[2];
    // A missing file is made by the store, as the game's first save makes it.
    if (command == "set" && !std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
        return (*setter)(id) ? 0 : 1;

    std::string error;
    std::optional<SaveFile> file = SaveStore::ReadFile(path, error);
    if (!file) {
        std::fprintf(stderr, "lodestar-save: %s\n", error.c_str());
        return 1;
    }

    bool clean = true;
    if (command == "dump") {
        SaveDump::Result dump = GameSaveDump::Describe(*file);
        for (const std::string& line : dump.lines) std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        for (const std::string& problem : dump.problems)
            std::fprintf(stderr, "lodestar-save: %s: %s\n", path.c_str(), problem.c_str());
        clean = dump.problems.empty();
    }
    // set and delete leave a damaged file alone: rewriting it would drop what lies behind the damage.
    if (!file->Damage().empty()) {
        std::fprintf(stderr, "lodestar-save: %s: %s: %s\n", path.c_str(),
                     file->Records().empty() ? "not a save file" : "damaged", file->Damage().c_str());
        return 1;
    }
    if (command == "dump") return clean ? 0 : 1;
    if (command == "delete" && file->Find(args[2]) == nullptr) {
        std::fprintf(stderr, "lodestar-save: %s: no tag \"%s\" to delete\n", path.c_str(),
                     PrintableText::Of(args[2]).c_str());
        return 1;
    }
    bool done = command == "delete" ? SaveStore::Delete(id) : (*setter)(id);
    return done ? 0 : 1;
}
