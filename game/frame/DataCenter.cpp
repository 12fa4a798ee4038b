#include "game/frame/DataCenter.h"

#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(DataCenter) {
    t.Field("_fakeObj", &DataCenter::_fakeObj);
    t.Field("_doneStepEffect", &DataCenter::_doneStepEffect);
    t.Field("_listCharacters", &DataCenter::_listCharacters);
    t.Field("_listBracesSprite", &DataCenter::_listBracesSprite);
    t.Field("_listBracesPrefabs", &DataCenter::_listBracesPrefabs);
}
