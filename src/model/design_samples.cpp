#include "model/design_samples.h"

#include "base/colour.h"
#include "model/pages/design_page.h"
#include "model/projectfile/record_table.h"

namespace kelo {

namespace {

ColorValue colourOf(const RgbTriple& c) { return makeColor(c.red, c.green, c.blue); }

}  // namespace

void paintRecordColour(DesignPage& page, int record, const RgbTriple& colour) {
  for (const SamplePaint& paint : samplePaintsFor(record)) {
    SampleElement& e = page.sample(paint.element);
    if (paint.role == SampleRole::Back)
      e.setBackColor(colourOf(colour));
    else
      e.setForeColor(colourOf(colour));
  }
}

void paintMenuColour(DesignPage& page, const RgbTriple& menu) {
  if (!page.hideMenu.ticked()) page.mockmenucolor.setBackColor(colourOf(menu));
  page.datafillborder.setBackColor(colourOf(menu));
}

void copySampleColours(DesignPage& page) {
  const ColorValue menu = page.mockmenucolor.backColor();
  for (SampleElement* e : {&page.datafillborder, &page.detailfillborder, &page.detailFieldname1, &page.detailFieldname2})
    e->setBackColor(menu);
  page.detailFieldname1.setForeColor(page.mockMenuFont.foreColor());
  page.detailFieldname2.setForeColor(page.mockMenuFont.foreColor());
  page.datalink1back.setBackColor(page.data1.backColor());
  page.ghostdatalink1back.setBackColor(page.data1.backColor());
  page.ghostdatalink1text.setForeColor(page.datalink1.foreColor());
  page.datalink2back.setBackColor(page.data2.backColor());
  page.ghostdatalink2back.setBackColor(page.data2.backColor());
  page.ghostdatalink2text.setForeColor(page.datalink2.foreColor());
}

}  // namespace kelo
