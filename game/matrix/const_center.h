#pragma once
// Where the cross-promotion module finds its content.
namespace Dress_Matrix::ConstCenter {

// Thumbnail archive of the game icons (icons are named by game key).
inline constexpr const char* Path_matrix_icon = "matrix_icon";
// Fonts: simplified Chinese and every other language; traditional Chinese.
inline constexpr const char* Path_Font_CN_EN = "Matrix/Fonts/HYE0GJM";
inline constexpr const char* Path_Font_Arial = "Arial.ttf";
// Tables.
inline constexpr const char* Path_AD = "Matrix/Tables/Config/ad";
inline constexpr const char* Path_Link = "Matrix/Tables/Config/link";
inline constexpr const char* Path_Language_CN = "Matrix/Tables/MutiLanguage/language_Chinese";
inline constexpr const char* Path_Language_CN_Traditional = "Matrix/Tables/MutiLanguage/language_ChineseTraditional";
inline constexpr const char* Path_Language_EN = "Matrix/Tables/MutiLanguage/language_English";
// Layouts: one icon of the strip, the panel, and the folder of the detail views.
inline constexpr const char* Path_IconItem = "Matrix/Prefabs/IconItem";
inline constexpr const char* Path_MatrixPanel = "Matrix/Prefabs/MatrixPanel";
inline constexpr const char* Path_Prefabs = "Matrix/Prefabs/";

}  // namespace Dress_Matrix::ConstCenter
