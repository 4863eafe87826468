/*
 * Fills the table of every record type in kLoaders from its text file, one table after another.
 * For each type, Co_LoadGeneric derives the file name, LoadByTable splits the text and walks the
 * rows, and LoadGenericLineBySelf turns each row into a record through the described fields. A
 * table must be loaded before GetRef can find its rows.
 */
#include "framework/data/RefDataMgr.h"

#include <boost/describe/members.hpp>
#include <cctype>

#include "framework/core/LocalAssetMgr.h"
#include "framework/data/ProgressionRecords.h"
#include "framework/data/RowReader.h"
#include "framework/data/WorldRecords.h"

namespace ham::RefDataMgr {
namespace {

/// "RefProductLvCost" gives "productlvcost".
std::string TableName(std::string_view recordName) {
    // The size of the literal counts its closing null, so 1 is taken off to skip just three
    // letters.
    std::string name(recordName.substr(std::size("Ref") - 1));
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name;
}

template <class Record>
void LoadGenericLineBySelf(const RowReader& row) {
    using namespace boost::describe;
    using Fields = describe_members<Record, mod_public | mod_inherited>;
    // Filled completely before it is stored, so a row that throws leaves no half-read record in
    // the table.
    Record record;
    boost::mp11::mp_for_each<Fields>(
        [&](auto field) { row.Read(field.name, record.*field.pointer); });
    // The first described field is the key, so the order in BOOST_DESCRIBE_STRUCT matters. It is
    // copied out before the record is moved.
    const auto key = record.*boost::mp11::mp_front<Fields>::pointer;
    Record::cacheMap().insert_or_assign(key, std::move(record));
}

void LoadByTable(const std::string& recordName, const std::string& name,
                 void (*loadByLine)(const RowReader&)) {
    // A file that cannot be loaded counts as empty text, so its table gets no rows and loading
    // goes on.
    const std::string text = LocalAssetMgr::Load_RefData(name).value_or("");
    int line = D2TableMgr::kContentLine;
    for (const TableCells& cells : D2TableMgr::LoadTableByText(name, text)) {
        // Caught row by row, so a bad row costs only itself.
        try {
            loadByLine(RowReader(recordName, cells, line));
        } catch (const BadRow& failure) {
            Log::Error("{}", failure.what());
            Log::Error("{}表第{}行解析错误 字段填写错误或是枚举不存在或是存在空行", name, line);
        }
        ++line;
    }
}

template <class Record>
Routine Co_LoadGeneric() {
    const std::string recordName = TypeName<Record>();
    const std::string name = TableName(recordName);
    LoadByTable(recordName, name, LoadGenericLineBySelf<Record>);
    Log::Info("LoadTable:<{}> end !!! cnt:{}", name, Record::cacheMap().size());
    co_await NextFrame();
}

template <class... Records>
constexpr std::array kLoadersOf{&Co_LoadGeneric<Records>...};

// A new record type needs an entry here, or this loader leaves its table empty.
constexpr auto kLoaders =
    kLoadersOf<RefWorld, RefProduct, RefProductLvCost, RefAutoArea, RefAutoAreaLvCost, RefMachine,
               RefMachineLvCost, RefOffice, RefOfficeLvCost, RefManagerCard, RefManagerCardLv,
               RefManagerCardSkill, RefUnits, RefCardRarity, RefChest, RefMission, RefResearch,
               RefSign, RefShop, RefGuideDes>;

}  // namespace

Routine Init() {
    Log::Info("RefDataMgr Init Start!!!");
    for (const auto load : kLoaders) co_await load();
    Log::Info("RefDataMgr Init End!!!");
}

}  // namespace ham::RefDataMgr
