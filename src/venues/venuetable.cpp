// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "venues/venuetable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pronosto::venues {

namespace {

// Web addresses. The city addresses are the official sites of the host cities (or prefectures).
// A stadium address is the stadium's official site where it still exists, else the page its city,
// park or club keeps for it. Each was read in the public page named here (the page itself where
// it says so):
//   Busan     https://www.busan.go.kr/eng/bscomplex02 itself (the city's page on the stadium)
//   Daegu     http://eng.daegucvb.com/mice/infra/event/?mode=view&MF_IDX=88&p=1 itself (the
//             city's convention bureau's page on the stadium)
//   Gwangju   http://www.koreatriptips.com/leisure-sports/131721.html (Korea Tourism data:
//             "홈페이지 http://www.gwangjusports.org", the sports council that runs the stadium)
//   Incheon   https://www.michuhol.go.kr/eng/content.do?sq=785 itself (the district's page on
//             Munhak Stadium)
//   Jeonju    http://www.hyundai-motorsfc.com/english/club/stadium.asp itself (its home club)
//   Seogwipo  https://jeju-utd.com/club/introduction/stadium itself (its home club)
//   Seoul     https://tripomatic.com/ko/poi/seoul-woldeukeobgyeong-gijang-poi:21342
//   Suwon     https://ktriptips.com/eng/leisure/266925 (Korea Tourism data, updated 2021);
//             https://defzone.net/wiki/ca/Estadi_de_la_Copa_del_Món_de_Suwon
//   Ulsan     https://rus.clubrichtour.co.kr/bbs/board.php?bo_table=datagokr_Rus&wr_id=2121
//             (Korea Tourism data: "homepage munsu.uimc.or.kr")
//   Ibaraki   https://www.antlers.co.jp/en/club/stadium/data-history.html itself: the club has run
//             the stadium since 2006 (its old site, so-net.ne.jp/antlers/kashima-stadium/, is
//             named by https://ticket.jp/venues/ibaraki-96)
//   Kobe      http://hyogotsunomichi.info/osusume/misakikouenkyuugijyou/ (the stadium's present
//             name; its 2002 site, www.wingstadium.jp, is named by
//             http://domaincafe.jp/index2.php?id=dc027 of 2002-05-20)
//   Miyagi    https://cat-vnet.tv/movie/tohoku/008_01.html (the Grande 21 park around the stadium)
//   Niigata   https://ticket.jp/venues/niigata-100
//   Oita      https://ticket.jp/venues/oita-132 (its 2002 site, www.bigeye.jp, is named by
//             http://domaincafe.jp/index2.php?id=dc027)
//   Saitama   http://www.pref.saitama.lg.jp/oly-para/place/stadium2002.html;
//             https://parkful.net/2018/06/pickup-wc-stadium/
//   Sapporo   https://en.wtcf.org.cn/destination/2014-07/22/c_12072.html; the site's own
//             http://www.sapporo-dome.co.jp/foreign/index-en.html
//   Shizuoka  https://lkb6.com/information/ecopa; the site's own https://www.ecopa.jp/question/
//   Yokohama  http://kanagawa.itot.jp/shin-yokohama/152
constexpr std::array<Venue, VenueCount> Table = {{
    {100, "Busan1", u"Busan", u"Busan Stadium, ", KoreaCountry, u"55982", "BusanImage",
     u"https://www.busan.go.kr", u"https://www.busan.go.kr/eng/bscomplex02"},
    {101, "Daegu1", u"Daegu", u"Daegu World Cup Stadium, ", KoreaCountry, u"68014", "DaeguImage",
     u"https://www.daegu.go.kr",
     u"http://eng.daegucvb.com/mice/infra/event/?mode=view&MF_IDX=88&p=1"},
    {102, "Daejeon1", u"Daejeon", u"Daejeon World Cup Stadium, ", KoreaCountry, u"40407", "DaejeonImage",
     u"https://www.daejeon.go.kr", u""},
    {103, "Gwangju1", u"Gwangju", u"Gwangju World Cup Stadium, ", KoreaCountry, u"42880", "GwangjuImage",
     u"https://www.gwangju.go.kr", u"http://www.gwangjusports.org/"},
    {104, "Incheon1", u"Incheon", u"Incheon Munhak Stadium, ", KoreaCountry, u"52179", "IncheonImage",
     u"https://www.incheon.go.kr", u"https://www.michuhol.go.kr/eng/content.do?sq=785"},
    {105, "Jeonju1", u"Jeonju", u"Jeonju World Cup Stadium, ", KoreaCountry, u"42391", "JeonjuImage",
     u"https://www.jeonju.go.kr",
     u"http://www.hyundai-motorsfc.com/english/club/stadium.asp"},
    {106, "Seogwipo1", u"Seogwipo", u"Jeju World Cup Stadium, ", KoreaCountry, u"42256", "SeogwipoImage",
     u"https://www.seogwipo.go.kr", u"https://jeju-utd.com/club/introduction/stadium"},
    {107, "Seoul1", u"Seoul", u"Seoul World Cup Stadium, ", KoreaCountry, u"63961", "SeoulImage",
     u"https://www.seoul.go.kr", u"http://www.seoulworldcupst.or.kr/"},
    {108, "Suwon1", u"Suwon", u"Suwon World Cup Stadium, ", KoreaCountry, u"43188", "SuwonImage",
     u"", u"http://www.suwonworldcup.or.kr/"},
    {109, "Ulsan1", u"Ulsan", u"Ulsan Munsu Football Stadium, ", KoreaCountry, u"43550", "UlsanImage",
     u"https://www.ulsan.go.kr", u"http://munsu.uimc.or.kr/"},
    {150, "Ibaraki1", u"Ibaraki", u"Ibaraki Prefectural Kashima Soccer Stadium, ", JapanCountry, u"42000",
     "IbarakiImage", u"https://www.pref.ibaraki.jp",
     u"https://www.antlers.co.jp/en/club/stadium/data-history.html"},
    {151, "Kobe1", u"Kobe", u"Kobe Wing Stadium, ", JapanCountry, u"42000", "KobeImage",
     u"https://www.city.kobe.lg.jp", u"http://www.noevir-stadium.jp/"},
    {152, "Miyagi1", u"Miyagi", u"Miyagi Stadium, ", JapanCountry, u"49000", "MiyagiImage",
     u"https://www.pref.miyagi.jp", u"http://www.mspf.jp/grande21/"},
    {153, "Niigata1", u"Niigata", u"Niigata Stadium Big Swan, ", JapanCountry, u"42300", "NiigataImage",
     u"https://www.city.niigata.lg.jp", u"http://www.denka-bigswan.com/"},
    {154, "Oita1", u"Oita", u"Oita Stadium Big Eye, ", JapanCountry, u"43000", "OitaImage",
     u"https://www.pref.oita.jp", u"http://www.oita-sportspark.jp/facility/dome/"},
    {155, "Osaka1", u"Osaka", u"Nagai Stadium, ", JapanCountry, u"50000", "OsakaImage",
     u"https://www.city.osaka.lg.jp", u""},
    {156, "Saitama1", u"Saitama", u"Saitama Stadium 2002, ", JapanCountry, u"63000", "SaitamaImage",
     u"https://www.pref.saitama.lg.jp", u"http://www.stadium2002.com/"},
    {157, "Sapporo1", u"Sapporo", u"Sapporo Dome, ", JapanCountry, u"42000", "SapporoImage",
     u"https://www.city.sapporo.jp", u"https://www.sapporo-dome.co.jp/"},
    {158, "Shizuoka1", u"Shizuoka", u"Shizuoka Stadium Ecopa, ", JapanCountry, u"50600", "ShizuokaImage",
     u"https://www.pref.shizuoka.jp", u"https://www.ecopa.jp/"},
    {159, "Yokohama1", u"Yokohama", u"International Stadium Yokohama, ", JapanCountry, u"70000", "YokohamaImage",
     u"https://www.city.yokohama.lg.jp", u"http://www.nissan-stadium.jp/"},
}};

int indexOf(int code)
{
    const auto it = std::find_if(Table.begin(), Table.end(), [code](const Venue &v) { return v.code == code; });
    return it == Table.end() ? -1 : static_cast<int>(it - Table.begin());
}

QString lowerCity(const Venue &venue)
{
    return QString::fromUtf16(venue.city).toLower();
}

} // namespace

const std::array<Venue, VenueCount> &venueTable()
{
    return Table;
}

const Venue *findVenue(int code)
{
    const int i = indexOf(code);
    return i < 0 ? nullptr : &Table[static_cast<size_t>(i)];
}

int nextVenueCode(int code)
{
    const int i = indexOf(code);
    return i < 0 ? code : Table[static_cast<size_t>((i + 1) % VenueCount)].code;
}

int previousVenueCode(int code)
{
    const int i = indexOf(code);
    return i < 0 ? code : Table[static_cast<size_t>((i + VenueCount - 1) % VenueCount)].code;
}

QString venuePicturePath(const Venue &venue)
{
    return u":/pictures/venues/"_s + lowerCity(venue) + u".png"_s;
}

QString venueMenuPicturePath()
{
    return u":/pictures/menu/venue.png"_s;
}

QString stadiumLine(const Venue &venue, const QString &koreaName, const QString &japanName)
{
    return QString::fromUtf16(venue.stadium) + (venue.country == KoreaCountry ? koreaName : japanName);
}

} // namespace pronosto::venues
