#pragma once
// The interface language index that PlayerData::curLanguage holds: it picks the column of the
// localised text table that DataMgr::GetLanguage reads.

// Texts exist for CN to FR; Ita and PT (and any other value) read the English texts.
enum class DomainAbbreviation { CN, EN, TW, VN, RU, KR, DE, TH, JP, ID, ES, FR, Ita, PT };

// The value's name ("DE"), as the settings screen sends it with its analytics event; "" for a
// value outside the enumeration.
const char* DomainAbbreviationName(int language);
