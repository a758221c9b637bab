/*
 * Applies one macro to every item of an argument list, which lets ENGINE_FIELDS turn a list of
 * member names into one visitor call per member. ENGINE_FOR_EACH_ uses ENGINE_FE_PICK_ to find how
 * many items it was given and starts the numbered ladder at that rung; each rung handles one item
 * and hands the rest down. The ladder, the picker's parameters and the list of rung names must all
 * stop at the same number. component.h can include this after the macros that use it, because a
 * macro body is expanded only where it is used.
 */
#pragma once
// ENGINE_FOR_EACH_(M, ctx, a, b, ...) expands to M(ctx, a) M(ctx, b) ... (up to 96 items).
#define ENGINE_FE_1(M, c, x) M(c, x)
// The preprocessor does not expand a macro again inside its own expansion, so one recursive macro
// cannot walk the list, but a separate name for each length can. A rung takes the first item as x,
// calls M on it and passes the remaining items to the rung below, down to ENGINE_FE_1, which ends
// the chain. The context c goes along unchanged.
#define ENGINE_FE_2(M, c, x, ...) M(c, x) ENGINE_FE_1(M, c, __VA_ARGS__)
// Three items a, b, d give M(c, a) followed by ENGINE_FE_2(M, c, b, d), and in the end M(c, a)
// M(c, b) M(c, d). The calls keep the list's order, which is the order VisitFields visits the
// members in. Nothing but a space stands between them, so M must bring its own separator, as
// ENGINE_FIELD_VISIT_ does with its semicolon.
#define ENGINE_FE_3(M, c, x, ...) M(c, x) ENGINE_FE_2(M, c, __VA_ARGS__)
#define ENGINE_FE_4(M, c, x, ...) M(c, x) ENGINE_FE_3(M, c, __VA_ARGS__)
#define ENGINE_FE_5(M, c, x, ...) M(c, x) ENGINE_FE_4(M, c, __VA_ARGS__)
#define ENGINE_FE_6(M, c, x, ...) M(c, x) ENGINE_FE_5(M, c, __VA_ARGS__)
#define ENGINE_FE_7(M, c, x, ...) M(c, x) ENGINE_FE_6(M, c, __VA_ARGS__)
#define ENGINE_FE_8(M, c, x, ...) M(c, x) ENGINE_FE_7(M, c, __VA_ARGS__)
#define ENGINE_FE_9(M, c, x, ...) M(c, x) ENGINE_FE_8(M, c, __VA_ARGS__)
#define ENGINE_FE_10(M, c, x, ...) M(c, x) ENGINE_FE_9(M, c, __VA_ARGS__)
#define ENGINE_FE_11(M, c, x, ...) M(c, x) ENGINE_FE_10(M, c, __VA_ARGS__)
#define ENGINE_FE_12(M, c, x, ...) M(c, x) ENGINE_FE_11(M, c, __VA_ARGS__)
#define ENGINE_FE_13(M, c, x, ...) M(c, x) ENGINE_FE_12(M, c, __VA_ARGS__)
#define ENGINE_FE_14(M, c, x, ...) M(c, x) ENGINE_FE_13(M, c, __VA_ARGS__)
#define ENGINE_FE_15(M, c, x, ...) M(c, x) ENGINE_FE_14(M, c, __VA_ARGS__)
#define ENGINE_FE_16(M, c, x, ...) M(c, x) ENGINE_FE_15(M, c, __VA_ARGS__)
#define ENGINE_FE_17(M, c, x, ...) M(c, x) ENGINE_FE_16(M, c, __VA_ARGS__)
#define ENGINE_FE_18(M, c, x, ...) M(c, x) ENGINE_FE_17(M, c, __VA_ARGS__)
// A rung must be given exactly as many items as its number. With one too few, the chain would
// reach ENGINE_FE_1 with an empty item; with one too many, ENGINE_FE_1 would get an argument it
// has no parameter for.
#define ENGINE_FE_19(M, c, x, ...) M(c, x) ENGINE_FE_18(M, c, __VA_ARGS__)
#define ENGINE_FE_20(M, c, x, ...) M(c, x) ENGINE_FE_19(M, c, __VA_ARGS__)
#define ENGINE_FE_21(M, c, x, ...) M(c, x) ENGINE_FE_20(M, c, __VA_ARGS__)
#define ENGINE_FE_22(M, c, x, ...) M(c, x) ENGINE_FE_21(M, c, __VA_ARGS__)
#define ENGINE_FE_23(M, c, x, ...) M(c, x) ENGINE_FE_22(M, c, __VA_ARGS__)
#define ENGINE_FE_24(M, c, x, ...) M(c, x) ENGINE_FE_23(M, c, __VA_ARGS__)
#define ENGINE_FE_25(M, c, x, ...) M(c, x) ENGINE_FE_24(M, c, __VA_ARGS__)
#define ENGINE_FE_26(M, c, x, ...) M(c, x) ENGINE_FE_25(M, c, __VA_ARGS__)
#define ENGINE_FE_27(M, c, x, ...) M(c, x) ENGINE_FE_26(M, c, __VA_ARGS__)
#define ENGINE_FE_28(M, c, x, ...) M(c, x) ENGINE_FE_27(M, c, __VA_ARGS__)
#define ENGINE_FE_29(M, c, x, ...) M(c, x) ENGINE_FE_28(M, c, __VA_ARGS__)
#define ENGINE_FE_30(M, c, x, ...) M(c, x) ENGINE_FE_29(M, c, __VA_ARGS__)
#define ENGINE_FE_31(M, c, x, ...) M(c, x) ENGINE_FE_30(M, c, __VA_ARGS__)
#define ENGINE_FE_32(M, c, x, ...) M(c, x) ENGINE_FE_31(M, c, __VA_ARGS__)
#define ENGINE_FE_33(M, c, x, ...) M(c, x) ENGINE_FE_32(M, c, __VA_ARGS__)
#define ENGINE_FE_34(M, c, x, ...) M(c, x) ENGINE_FE_33(M, c, __VA_ARGS__)
#define ENGINE_FE_35(M, c, x, ...) M(c, x) ENGINE_FE_34(M, c, __VA_ARGS__)
#define ENGINE_FE_36(M, c, x, ...) M(c, x) ENGINE_FE_35(M, c, __VA_ARGS__)
#define ENGINE_FE_37(M, c, x, ...) M(c, x) ENGINE_FE_36(M, c, __VA_ARGS__)
#define ENGINE_FE_38(M, c, x, ...) M(c, x) ENGINE_FE_37(M, c, __VA_ARGS__)
#define ENGINE_FE_39(M, c, x, ...) M(c, x) ENGINE_FE_38(M, c, __VA_ARGS__)
#define ENGINE_FE_40(M, c, x, ...) M(c, x) ENGINE_FE_39(M, c, __VA_ARGS__)
#define ENGINE_FE_41(M, c, x, ...) M(c, x) ENGINE_FE_40(M, c, __VA_ARGS__)
#define ENGINE_FE_42(M, c, x, ...) M(c, x) ENGINE_FE_41(M, c, __VA_ARGS__)
#define ENGINE_FE_43(M, c, x, ...) M(c, x) ENGINE_FE_42(M, c, __VA_ARGS__)
#define ENGINE_FE_44(M, c, x, ...) M(c, x) ENGINE_FE_43(M, c, __VA_ARGS__)
#define ENGINE_FE_45(M, c, x, ...) M(c, x) ENGINE_FE_44(M, c, __VA_ARGS__)
#define ENGINE_FE_46(M, c, x, ...) M(c, x) ENGINE_FE_45(M, c, __VA_ARGS__)
#define ENGINE_FE_47(M, c, x, ...) M(c, x) ENGINE_FE_46(M, c, __VA_ARGS__)
#define ENGINE_FE_48(M, c, x, ...) M(c, x) ENGINE_FE_47(M, c, __VA_ARGS__)
#define ENGINE_FE_49(M, c, x, ...) M(c, x) ENGINE_FE_48(M, c, __VA_ARGS__)
// Items are macro-expanded on their way down, before M sees them. A member name that is also a
// macro would reach #member in ENGINE_FIELD_VISIT_ already replaced, and the field would be
// visited under the replaced text.
#define ENGINE_FE_50(M, c, x, ...) M(c, x) ENGINE_FE_49(M, c, __VA_ARGS__)
#define ENGINE_FE_51(M, c, x, ...) M(c, x) ENGINE_FE_50(M, c, __VA_ARGS__)
#define ENGINE_FE_52(M, c, x, ...) M(c, x) ENGINE_FE_51(M, c, __VA_ARGS__)
#define ENGINE_FE_53(M, c, x, ...) M(c, x) ENGINE_FE_52(M, c, __VA_ARGS__)
#define ENGINE_FE_54(M, c, x, ...) M(c, x) ENGINE_FE_53(M, c, __VA_ARGS__)
#define ENGINE_FE_55(M, c, x, ...) M(c, x) ENGINE_FE_54(M, c, __VA_ARGS__)
#define ENGINE_FE_56(M, c, x, ...) M(c, x) ENGINE_FE_55(M, c, __VA_ARGS__)
#define ENGINE_FE_57(M, c, x, ...) M(c, x) ENGINE_FE_56(M, c, __VA_ARGS__)
#define ENGINE_FE_58(M, c, x, ...) M(c, x) ENGINE_FE_57(M, c, __VA_ARGS__)
#define ENGINE_FE_59(M, c, x, ...) M(c, x) ENGINE_FE_58(M, c, __VA_ARGS__)
#define ENGINE_FE_60(M, c, x, ...) M(c, x) ENGINE_FE_59(M, c, __VA_ARGS__)
#define ENGINE_FE_61(M, c, x, ...) M(c, x) ENGINE_FE_60(M, c, __VA_ARGS__)
#define ENGINE_FE_62(M, c, x, ...) M(c, x) ENGINE_FE_61(M, c, __VA_ARGS__)
#define ENGINE_FE_63(M, c, x, ...) M(c, x) ENGINE_FE_62(M, c, __VA_ARGS__)
#define ENGINE_FE_64(M, c, x, ...) M(c, x) ENGINE_FE_63(M, c, __VA_ARGS__)
#define ENGINE_FE_65(M, c, x, ...) M(c, x) ENGINE_FE_64(M, c, __VA_ARGS__)
#define ENGINE_FE_66(M, c, x, ...) M(c, x) ENGINE_FE_65(M, c, __VA_ARGS__)
#define ENGINE_FE_67(M, c, x, ...) M(c, x) ENGINE_FE_66(M, c, __VA_ARGS__)
#define ENGINE_FE_68(M, c, x, ...) M(c, x) ENGINE_FE_67(M, c, __VA_ARGS__)
#define ENGINE_FE_69(M, c, x, ...) M(c, x) ENGINE_FE_68(M, c, __VA_ARGS__)
#define ENGINE_FE_70(M, c, x, ...) M(c, x) ENGINE_FE_69(M, c, __VA_ARGS__)
#define ENGINE_FE_71(M, c, x, ...) M(c, x) ENGINE_FE_70(M, c, __VA_ARGS__)
#define ENGINE_FE_72(M, c, x, ...) M(c, x) ENGINE_FE_71(M, c, __VA_ARGS__)
#define ENGINE_FE_73(M, c, x, ...) M(c, x) ENGINE_FE_72(M, c, __VA_ARGS__)
#define ENGINE_FE_74(M, c, x, ...) M(c, x) ENGINE_FE_73(M, c, __VA_ARGS__)
#define ENGINE_FE_75(M, c, x, ...) M(c, x) ENGINE_FE_74(M, c, __VA_ARGS__)
#define ENGINE_FE_76(M, c, x, ...) M(c, x) ENGINE_FE_75(M, c, __VA_ARGS__)
#define ENGINE_FE_77(M, c, x, ...) M(c, x) ENGINE_FE_76(M, c, __VA_ARGS__)
#define ENGINE_FE_78(M, c, x, ...) M(c, x) ENGINE_FE_77(M, c, __VA_ARGS__)
#define ENGINE_FE_79(M, c, x, ...) M(c, x) ENGINE_FE_78(M, c, __VA_ARGS__)
#define ENGINE_FE_80(M, c, x, ...) M(c, x) ENGINE_FE_79(M, c, __VA_ARGS__)
#define ENGINE_FE_81(M, c, x, ...) M(c, x) ENGINE_FE_80(M, c, __VA_ARGS__)
#define ENGINE_FE_82(M, c, x, ...) M(c, x) ENGINE_FE_81(M, c, __VA_ARGS__)
#define ENGINE_FE_83(M, c, x, ...) M(c, x) ENGINE_FE_82(M, c, __VA_ARGS__)
#define ENGINE_FE_84(M, c, x, ...) M(c, x) ENGINE_FE_83(M, c, __VA_ARGS__)
#define ENGINE_FE_85(M, c, x, ...) M(c, x) ENGINE_FE_84(M, c, __VA_ARGS__)
#define ENGINE_FE_86(M, c, x, ...) M(c, x) ENGINE_FE_85(M, c, __VA_ARGS__)
#define ENGINE_FE_87(M, c, x, ...) M(c, x) ENGINE_FE_86(M, c, __VA_ARGS__)
#define ENGINE_FE_88(M, c, x, ...) M(c, x) ENGINE_FE_87(M, c, __VA_ARGS__)
#define ENGINE_FE_89(M, c, x, ...) M(c, x) ENGINE_FE_88(M, c, __VA_ARGS__)
#define ENGINE_FE_90(M, c, x, ...) M(c, x) ENGINE_FE_89(M, c, __VA_ARGS__)
#define ENGINE_FE_91(M, c, x, ...) M(c, x) ENGINE_FE_90(M, c, __VA_ARGS__)
#define ENGINE_FE_92(M, c, x, ...) M(c, x) ENGINE_FE_91(M, c, __VA_ARGS__)
#define ENGINE_FE_93(M, c, x, ...) M(c, x) ENGINE_FE_92(M, c, __VA_ARGS__)
#define ENGINE_FE_94(M, c, x, ...) M(c, x) ENGINE_FE_93(M, c, __VA_ARGS__)
#define ENGINE_FE_95(M, c, x, ...) M(c, x) ENGINE_FE_94(M, c, __VA_ARGS__)
// The top rung sets the limit of 96 items. Raising it takes three changes together: a rung
// ENGINE_FE_97 here, a parameter _97 before NAME, and ENGINE_FE_97 at the front of the list in
// ENGINE_FOR_EACH_. With only some of them made, the count would pick the wrong rung or one that
// does not exist.
#define ENGINE_FE_96(M, c, x, ...) M(c, x) ENGINE_FE_95(M, c, __VA_ARGS__)
// Gives back its 97th argument and drops the rest. The items come first and push the rung names to
// the right, so the name that lands on NAME depends only on the item count. With one item the 97
// places are filled exactly and the trailing ... receives nothing, which C++20 allows.
#define ENGINE_FE_PICK_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18,     \
                        _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, \
                        _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, \
                        _53, _54, _55, _56, _57, _58, _59, _60, _61, _62, _63, _64, _65, _66, _67, _68, _69, \
                        _70, _71, _72, _73, _74, _75, _76, _77, _78, _79, _80, _81, _82, _83, _84, _85, _86, \
                        _87, _88, _89, _90, _91, _92, _93, _94, _95, _96, NAME, ...)                         \
  NAME
// The rung names fall from 96 to 1 so that n items bring the (97 - n)th name, ENGINE_FE_n, to
// NAME. For BG and btnTryAgain that is the 95th name, ENGINE_FE_2, which is then called with (M,
// c, BG, btnTryAgain). An empty list counts as one empty item and picks ENGINE_FE_1, so at least
// one real item is needed. A comma outside parentheses splits an item in two. With 97 items the
// last item itself would land on NAME.
#define ENGINE_FOR_EACH_(M, c, ...)                                                                     \
  ENGINE_FE_PICK_(                                                                                      \
      __VA_ARGS__, ENGINE_FE_96, ENGINE_FE_95, ENGINE_FE_94, ENGINE_FE_93, ENGINE_FE_92, ENGINE_FE_91,  \
      ENGINE_FE_90, ENGINE_FE_89, ENGINE_FE_88, ENGINE_FE_87, ENGINE_FE_86, ENGINE_FE_85, ENGINE_FE_84, \
      ENGINE_FE_83, ENGINE_FE_82, ENGINE_FE_81, ENGINE_FE_80, ENGINE_FE_79, ENGINE_FE_78, ENGINE_FE_77, \
      ENGINE_FE_76, ENGINE_FE_75, ENGINE_FE_74, ENGINE_FE_73, ENGINE_FE_72, ENGINE_FE_71, ENGINE_FE_70, \
      ENGINE_FE_69, ENGINE_FE_68, ENGINE_FE_67, ENGINE_FE_66, ENGINE_FE_65, ENGINE_FE_64, ENGINE_FE_63, \
      ENGINE_FE_62, ENGINE_FE_61, ENGINE_FE_60, ENGINE_FE_59, ENGINE_FE_58, ENGINE_FE_57, ENGINE_FE_56, \
      ENGINE_FE_55, ENGINE_FE_54, ENGINE_FE_53, ENGINE_FE_52, ENGINE_FE_51, ENGINE_FE_50, ENGINE_FE_49, \
      ENGINE_FE_48, ENGINE_FE_47, ENGINE_FE_46, ENGINE_FE_45, ENGINE_FE_44, ENGINE_FE_43, ENGINE_FE_42, \
      ENGINE_FE_41, ENGINE_FE_40, ENGINE_FE_39, ENGINE_FE_38, ENGINE_FE_37, ENGINE_FE_36, ENGINE_FE_35, \
      ENGINE_FE_34, ENGINE_FE_33, ENGINE_FE_32, ENGINE_FE_31, ENGINE_FE_30, ENGINE_FE_29, ENGINE_FE_28, \
      ENGINE_FE_27, ENGINE_FE_26, ENGINE_FE_25, ENGINE_FE_24, ENGINE_FE_23, ENGINE_FE_22, ENGINE_FE_21, \
      ENGINE_FE_20, ENGINE_FE_19, ENGINE_FE_18, ENGINE_FE_17, ENGINE_FE_16, ENGINE_FE_15, ENGINE_FE_14, \
      ENGINE_FE_13, ENGINE_FE_12, ENGINE_FE_11, ENGINE_FE_10, ENGINE_FE_9, ENGINE_FE_8, ENGINE_FE_7,    \
      ENGINE_FE_6, ENGINE_FE_5, ENGINE_FE_4, ENGINE_FE_3, ENGINE_FE_2, ENGINE_FE_1)                     \
  (M, c, __VA_ARGS__)
