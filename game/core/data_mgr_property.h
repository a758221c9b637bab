#pragma once
// Number constants that the game declares and does not read.
struct DataMgrProperty {
  inline static double i0 = 0;
  inline static double i1 = 1;
  inline static double i2 = 2;
  inline static double i10 = 10;
  inline static double i30 = 30;
  inline static double i100 = 100;
};
