namespace game {
const char* BuildVersion() { return LUNCHBOX_VERSION; }
}  // namespace game
