/*
 * Ties each member of the older records to its JSON key, for the reader to fill.
 */
#include "game/data/legacy_records.h"

#include "engine/storage/json_record.h"

namespace game {

// The keys must match the files' spelling exactly, the small "boom" among them.
void LevelData::Describe(JsonFields& field) {
    field("Id", Id)("Difficulty", Difficulty)("Movement", Movement)("boom", boom);
}

void LevelDataWrapper::Describe(JsonFields& field) {
    field("LevelDataList", LevelDataList);
}

// Split into several chains only for length; a text added to the struct needs its pair here too,
// or it stays empty.
void LocalizationData::Describe(JsonFields& field) {
    field("htp0", htp0)("htp1", htp1)("htp2", htp2)("htp3", htp3);
    field("htp4", htp4)("htp5", htp5)("htp6", htp6)("rate1", rate1);
    field("rate2", rate2)("rate3", rate3)("rate4", rate4)("nfhint", nfhint);
    field("nfshuffle", nfshuffle)("gofbomb1", gofbomb1)("gofbomb2", gofbomb2)("goftime1", goftime1);
    field("goftime21", goftime21)("gofshuffle1", gofshuffle1)("gofshuffle", gofshuffle)("bplay", bplay);
    field("bresume", bresume)("brestart", brestart)("menutext1", menutext1)("menutext2", menutext2);
    field("cisp", cisp)("chsimg", chsimg)("atlstfive", atlstfive);
}

}  // namespace game
