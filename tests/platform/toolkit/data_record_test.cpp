/*
 * Passes typed records into and out of a dialog and checks which field reaches which view. The
 * fixture wraps a record in a reader or writer and hands it to a dialog that stands alone, with no
 * program running. Three small views declare a data size that does not match what they read or
 * write, and radio buttons inserted after them show by their value which field was next. The last
 * test also covers a record that is too short.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/toolkit/data_record.h"
#include "platform/toolkit/dialog.h"
#include "platform/toolkit/input_line.h"
#include "platform/toolkit/list_box.h"
#include "platform/toolkit/radio_buttons.h"

namespace tktest {
namespace {

// A view with data that never touches its field, as a control whose value the dialog reads
// elsewhere.
class SilentView : public tk::View {
  public:
    SilentView() : View(tk::Rect(0, 0, 1, 1)) {}
    // The size of one 16-bit word. With SetData and GetData left alone, it is the only sign here
    // that the view owns a field.
    std::size_t DataSize() const override { return 2; }
};

// A list of files that fills itself when its dialog's data is set; it has no data of its own.
class SelfFillingList : public tk::ListBox {
  public:
    SelfFillingList() : ListBox(tk::Rect(2, 3, 20, 5), 1) {}
    // Zero replaces the list box's own size, so the fields of the views before and after it stay
    // neighbours in the record.
    std::size_t DataSize() const override { return 0; }
    // The call itself is the signal to fill the list, so it has to come even though no field
    // belongs to the view.
    void SetData(tk::DataReader&) override {
        NewList(std::make_unique<tk::StringCollection>(std::vector<std::string>{"A.FNT", "B.FNT"}));
        ++fills;
    }
    // Writes nothing, as the list box's own data would put a field between its neighbours' on the
    // way out.
    void GetData(tk::DataWriter&) override {}
    int fills = 0;
};

// A view with no data that reads a field all the same.
class GreedyView : public tk::View {
  public:
    GreedyView() : View(tk::Rect(0, 0, 1, 1)) {}
    void SetData(tk::DataReader& in) override { in.Next<std::uint16_t>(); }
};

class DialogDataTest : public ::testing::Test {
  protected:
    // A new reader for each call, so reading starts again at field 0.
    void SetData(const tk::DataRecord& record) {
        tk::DataReader reader(record);
        dialog.SetData(reader);
    }
    void GetData(tk::DataRecord& record) {
        tk::DataWriter writer(record);
        dialog.GetData(writer);
    }
    tk::RadioButtons& AddHeights() {
        return dialog.Insert(std::make_unique<tk::RadioButtons>(
            tk::Rect(2, 6, 20, 9), std::vector<std::string>{"8", "14", "16"}));
    }

    tk::Dialog dialog{tk::Rect(0, 0, 40, 12), "Data"};
};

// The radio buttons hold a 16-bit word; an int of the same value is another record.
TEST_F(DialogDataTest, AFieldOfTheWrongTypeIsAnErrorInBothDirections) {
    tk::RadioButtons& heights = AddHeights();
    heights.SetValue(1);

    tk::DataRecord asInt{int{2}};
    EXPECT_THAT([&] { SetData(asInt); },
                testing::ThrowsMessage<tk::DataRecordError>(testing::HasSubstr("field 0")));
    EXPECT_EQ(heights.Value(), 1) << "nothing was taken from the wrong field";
    EXPECT_THROW(GetData(asInt), tk::DataRecordError);
    EXPECT_EQ(*asInt.Field<int>(0), 2) << "nothing was written over it";
}

TEST_F(DialogDataTest, AViewThatSkipsItsFieldStillTakesIt) {
    dialog.Insert(std::make_unique<SilentView>());
    tk::RadioButtons& heights = AddHeights();

    // The two words differ so that the value tells them apart: 0 would mean that the buttons took
    // the silent view's field.
    SetData(tk::DataRecord{std::uint16_t{0}, std::uint16_t{2}});
    EXPECT_EQ(heights.Value(), 2) << "the buttons read the second field, not the first";

    heights.SetValue(1);
    tk::DataRecord out{std::uint16_t{7}, std::uint16_t{0}};
    GetData(out);
    ASSERT_EQ(out.FieldCount(), 2u);
    EXPECT_EQ(*out.Field<std::uint16_t>(0), 7) << "the silent view's field is left as it was";
    EXPECT_EQ(*out.Field<std::uint16_t>(1), 1);
}

TEST_F(DialogDataTest, AViewWithoutDataIsSetWithNoFieldOfTheRecord) {
    dialog.Insert(std::make_unique<tk::InputLine>(tk::Rect(2, 2, 20, 3), 10));
    auto& files = dialog.Insert(std::make_unique<SelfFillingList>());
    tk::RadioButtons& heights = AddHeights();

    SetData(tk::DataRecord{std::string("name"), std::uint16_t{1}});
    EXPECT_EQ(files.fills, 1);
    EXPECT_EQ(files.Range(), 2);
    EXPECT_EQ(heights.Value(), 1);

    // Starts with no fields: the writer adds them in the order of insertion, the name and then the
    // height.
    tk::DataRecord out;
    GetData(out);
    ASSERT_EQ(out.FieldCount(), 2u);
    EXPECT_EQ(*out.Field<std::string>(0), "name");
    ASSERT_NE(out.Field<std::uint16_t>(1), nullptr);
    EXPECT_EQ(*out.Field<std::uint16_t>(1), 1);
}

TEST_F(DialogDataTest, AViewCannotReachPastItsOwnFieldsNorPastTheRecord) {
    dialog.Insert(std::make_unique<GreedyView>());
    AddHeights();
    // The record does hold a word, but it is the buttons' field. The greedy view declares no data,
    // so its read fails although the type fits.
    EXPECT_THROW(SetData(tk::DataRecord{std::uint16_t{1}}), tk::DataRecordError);

    tk::Dialog alone(tk::Rect(0, 0, 40, 12), "Short");
    alone.Insert(std::make_unique<tk::InputLine>(tk::Rect(2, 2, 20, 3), 10));
    alone.Insert(std::make_unique<tk::RadioButtons>(tk::Rect(2, 6, 20, 9),
                                                    std::vector<std::string>{"8", "16"}));
    const tk::DataRecord shortRecord{std::string("name")};
    tk::DataReader reader(shortRecord);
    // The input line uses up the only field, and the buttons find no field 1.
    EXPECT_THROW(alone.SetData(reader), tk::DataRecordError);
}

}  // namespace
}  // namespace tktest
