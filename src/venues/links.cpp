// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "venues/links.h"

#include <algorithm>

namespace pronosto::links {

namespace {

// The organisers' and federations' official sites as they stand today. The two organising
// committees were wound up after the tournament: their 2002 sites are kept by the Internet Archive,
// which is where these lead. The committees' addresses were read in the public record:
//   KOWOC  its own page http://www.2002worldcupkorea.org/ENG/SPE/sec/sec_005.html
//   JAWOC  http://domaincafe.jp/index2.php?id=dc027 (2002-05-20), which names http://www.jawoc.or.jp/
// No public page we found gives the address of FIFA's page of the 2002 regulations, so Rules1
// stays without one (and disabled).
constexpr std::array<LinkEntry, OrganiserLinkCount + FederationLinkCount> Table = {{
    {50, "FIFA1", u"https://www.fifa.com"},
    {51, "OfficialSite1", u"https://www.fifa.com/en/tournaments/mens/worldcup/2002korea-japan"},
    {52, "Rules1", u"-1"},
    {53, "KoreaOrganizingCommittee1", u"https://web.archive.org/web/2002/http://www.2002worldcupkorea.org/"},
    {54, "JapanOrganizingCommittee1", u"https://web.archive.org/web/2002/http://www.jawoc.or.jp/"},
    {1, "Argentina1", u"-1"},
    {2, "Belgium1", u"https://www.rbfa.be"},
    {3, "Brazil1", u"https://www.cbf.com.br"},
    {4, "Cameroon1", u"-1"},
    {5, "China1", u"-1"},
    {6, "CostaRica1", u"https://www.fedefutbol.com"},
    {7, "Croatia1", u"-1"},
    {8, "Denmark1", u"https://www.dbu.dk"},
    {9, "Ecuador1", u"-1"},
    {10, "England1", u"-1"},
    {11, "France1", u"https://www.fff.fr"},
    {12, "Germany1", u"-1"},
    {13, "Ireland1", u"https://www.fai.ie"},
    {14, "Italy1", u"-1"},
    {15, "Japan1", u"-1"},
    {16, "Mexico1", u"-1"},
    {17, "Nigeria1", u"-1"},
    {18, "Paraguay1", u"https://www.apf.org.py"},
    {19, "Poland1", u"-1"},
    {20, "Portugal1", u"https://www.fpf.pt"},
    {21, "Russia1", u"https://rfs.ru"},
    {22, "SaudiArabia1", u"-1"},
    {23, "Senegal1", u"-1"},
    {24, "Slovenia1", u"-1"},
    {25, "SouthAfrica1", u"https://www.safa.net"},
    {26, "SouthKorea1", u"https://www.kfa.or.kr"},
    {27, "Spain1", u"https://www.rfef.es"},
    {28, "Sweden1", u"https://www.svenskfotboll.se"},
    {29, "Tunisia1", u"https://www.ftf.org.tn"},
    {30, "Turkey1", u"https://www.tff.org"},
    {31, "Uruguay1", u"-1"},
    {32, "USA1", u"https://www.ussoccer.com"},
}};

} // namespace

const std::array<LinkEntry, OrganiserLinkCount + FederationLinkCount> &linkTable()
{
    return Table;
}

QString linkForTag(int tag)
{
    const auto it = std::find_if(Table.begin(), Table.end(), [tag](const LinkEntry &e) { return e.tag == tag; });
    return it == Table.end() ? NoAddress : QString::fromUtf16(it->address);
}

bool linkEnabled(int tag)
{
    return linkForTag(tag) != NoAddress;
}

} // namespace pronosto::links
