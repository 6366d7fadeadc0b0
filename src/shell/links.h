#pragma once
// Addresses the link labels open. They point at reserved example domains.
namespace shell {

inline constexpr const char* kSiteAddress = "www.example.com";
inline constexpr const char* kSiteUrl = "http://www.example.com/";
inline constexpr const char* kContactMail = "wolan@example.com";
// The main menu's mail label shows kContactMail but writes to this mailbox.
inline constexpr const char* kSecondMail = "service@example.com";
inline constexpr const char* kPictureSiteUrl = "http://pictures.example.org/";
inline constexpr const char* kShopUrl = "http://shop.example.org/";
inline constexpr const char* kBrowserProgId = "internetexplorer.Application";

}  // namespace shell
