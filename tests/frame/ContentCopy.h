#pragma once
// A copy of the shipped content a test may change as a level designer would: edit a JSON file, add
// a patient. The copy is removed with the object.
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>
#include <unistd.h>

namespace test {

using Json = nlohmann::json;

inline void EditJson(const std::filesystem::path& file, const std::function<void(Json&)>& change) {
    Json j = Json::parse(std::ifstream(file));
    change(j);
    std::ofstream(file) << j.dump(1);
}

// The first object node below `node` (itself included) whose "id" is `id`; null when none.
inline Json* NodeWithId(Json& node, const std::string& id) {
    if (node.is_object() && node.value("id", "") == id) return &node;
    if (node.is_object() && node.contains("children"))
        for (Json& child : node["children"])
            if (Json* found = NodeWithId(child, id)) return found;
    return nullptr;
}

inline Json& ComponentOf(Json& node, const std::string& type) {
    for (Json& c : node["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("no " + type);
}

inline Json& PatientList(Json& game) {
    for (Json& o : game["objects"])
        if (o.contains("components"))
            for (Json& c : o["components"])
                if (c["type"] == "DataCenter") return c["_listCharacters"];
    throw std::runtime_error("no DataCenter");
}

class ContentCopy {
public:
    explicit ContentCopy(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        std::filesystem::copy(DENTIST_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
    }
    ~ContentCopy() { std::filesystem::remove_all(dir); }
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    void Edit(const std::string& file, const std::function<void(Json&)>& change) const { EditJson(dir / file, change); }

    // Appends `Patients/Extra`, a copy of the blue patient named `name` whose stages come in
    // `stages` order (the blue one's when empty), with its card entries (the blue one's figure)
    // unless `card` is false. Returns its patient number.
    size_t AddPatient(const std::string& name, bool card = true, const std::vector<std::string>& stages = {}) const {
        Json blue = Json::parse(std::ifstream(dir / "prefabs/Patients/Blue.json"));
        blue["name"] = name;
        if (!stages.empty()) ComponentOf(blue, "Character")["_listBigStep"] = stages;
        std::ofstream(dir / "prefabs/Patients/Extra.json") << blue.dump(1);
        size_t index = 0;
        Edit("scenes/game.json", [&](Json& game) {
            index = PatientList(game).size();
            PatientList(game).push_back("Patients/Extra");
        });
        if (card)
            Edit("prefabs/Screens/CharacterCard.json", [](Json& prefab) {
                Json& ui = ComponentOf(prefab, "CharacterUI");
                for (const char* list : {"_charSkeletonArr", "_teethPopupPosArr", "_popupColor"}) ui[list].push_back(ui[list][0]);
            });
        return index;
    }

    std::filesystem::path dir;
};

}  // namespace test
