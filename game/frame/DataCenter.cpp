/*
 * Registers the template lists that the scene fills and derives a patient's name from its prefab
 * data. The lookup by index checks the range and the entry, then hands over to the overload that
 * reads the prefab's JSON root.
 */
#include "game/frame/DataCenter.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(DataCenter) {
    t.Field("_fakeObj", &DataCenter::_fakeObj);
    t.Field("_doneStepEffect", &DataCenter::_doneStepEffect);
    t.Field("_listCharacters", &DataCenter::_listCharacters);
    t.Field("_listBracesSprite", &DataCenter::_listBracesSprite);
    t.Field("_listBracesPrefabs", &DataCenter::_listBracesPrefabs);
}

std::string DataCenter::PatientName(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _listCharacters.size() || !_listCharacters[static_cast<size_t>(index)])
        return {};
    return PatientName(*_listCharacters[static_cast<size_t>(index)]);
}

std::string DataCenter::PatientName(const engine::Prefab& patient) {
    std::string name;
    // A root that is missing or not an object, or a name that is not a string, leaves the result
    // empty instead of throwing.
    if (patient.root && patient.root->is_object())
        if (auto it = patient.root->find("name"); it != patient.root->end() && it->is_string()) name = it->get<std::string>();
    // The character goes through unsigned char because toupper is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}
