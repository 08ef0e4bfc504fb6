#pragma once

#include <QString>
#include <array>

// The services and identities of the simulated network. All addresses and domains are taken from
// those reserved for documentation.
namespace kalvo::network {

// In the order of serviceCBarray.
enum class ServiceKind { None, Web, SendMail, ReceiveMail };

struct ServiceEntry {
    const char* no;
    const char* portno;
    const char* service;
    const char* protocol;
};

inline constexpr std::array<ServiceEntry, 4> serviceCBarray{{
    {"", "", "選択してください", ""},
    {"SP_HTTP", "80", "WEBサイト閲覧", "HTTP"},
    {"SP_SMTP", "25", "メール送信", "SMTP"},
    {"SP_POP", "110", "メール受信", "POP"},
}};

struct Destination {
    const char* ip;
    const char* domain;
    // The device that answers at this address.
    const char* server;

    QString webHost() const { return QString("www.") + domain; }
    QString url() const { return webHost() + "/index.html"; }
};

// Entries 1 to 4 are the web servers; 1 also holds the client's mail. 5 and 6 only take mail.
inline constexpr int webServerCount = 4;
inline constexpr std::array<Destination, 7> urlCBarray{{
    {"", "選択してください", ""},
    {"192.0.2.130", "example.com", "sv1"},
    {"198.51.100.8", "example.net", "sv2"},
    {"203.0.113.30", "example.org", "sv3"},
    {"203.0.113.140", "shop.example", "sv4"},
    {"203.0.113.35", "east.example", "pop3"},
    {"203.0.113.145", "west.example", "pop4"},
}};

struct Identity {
    const char* ip;
    const char* mail;
};

inline constexpr Identity myAddress{"192.0.2.10", "you@example.com"};
// Of PC3 and PC4, which stand in other networks, only the host part is known.
inline constexpr std::array<Identity, 4> pcAddresses{{
    {"192.0.2.11", "ito@example.com"},
    {"192.0.2.12", "abe@example.com"},
    {"31", "ono@east.example"},
    {"141", "oka@west.example"},
}};

inline constexpr const char* mailBody = "明日の工事は10時からです。";

}  // namespace kalvo::network
