// The simulated phone SDK stands in for the maker's SDK on desktop and in tests.
namespace sdk_sim {
const char* Version() { return "sim-1"; }
}  // namespace sdk_sim
