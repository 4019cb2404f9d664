#pragma once

// Where Parlanto's maker can be reached: the web pages that the menu "Internet" opens and the
// addresses that the info window shows. Kept in one place so a change of address is one edit.
namespace MakerInfo {

inline constexpr char makerName[] = "Made by Vaskel";

// InternetTo(0) and InternetTo(1).
inline constexpr char homePage[] = "https://www.vaskel.de/";
inline constexpr char programPage[] = "https://www.vaskel.de/parlanto/";

// The web address as the info window shows it; a click opens homePage.
inline constexpr char webAddressShown[] = "www.vaskel.de";

inline constexpr char email[] = "info@vaskel.de";

// A number from the range that the German regulator keeps free for fiction and examples.
inline constexpr char telephone[] = "+49 30 23125 417";

} // namespace MakerInfo
