// The date formatting include of ASP projects on MySQL.
//
// The 12-hour clock ("%g", "%G") shows the hour after midnight as 12
// ("12:30 am"), as a 12-hour clock reads, not 0: two lines after
// "zTmp1 = zTmp1 - 12",
//     ElseIf zTmp1 = 0 Then
//      zTmp1 = 12

#include "writers/support/mysql_date_file.h"

#include "generate/run_context.h"

namespace kelo {
namespace {

constexpr std::string_view kFunction = R"(«scriptOpen»
'# refer to documentation for options codes for the StringStructure
Function mysql_date(ByVal StringStructure,ByVal Timestamp)
'-- validate arguments --
If Not IsDate(Timestamp) Then 'invalid date
 mysql_date = Timestamp
 Exit Function
End If
If InStr(1,StringStructure,«q»%«q»,0) = 0 Then 'invalid structure
 mysql_date = Timestamp
 Exit Function
End If
Dim zTmpDate1,zTmp1,zTmp2
zTmpDate1 = StringStructure
'# day of month / suffixes #
zTmp1 = Day(Timestamp) 'day of month number
Select Case zTmp1 'day suffix
Case 1,21,31
 zTmp2 = «q»st«q»
Case 2,22
 zTmp2 = «q»nd«q»
Case 3,23
 zTmp2 = «q»rd«q»
Case Else
 zTmp2 = «q»th«q»
End Select
zTmpDate1 = Replace(zTmpDate1,«q»%d«q»,zTmp1,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%D«q»,Right((«q»0«q» & zTmp1),2),1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%s«q»,zTmp2,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%S«q»,UCase(zTmp2),1,-1,0)
'# weekday name / number #
zTmp1 = Weekday(Timestamp)
zTmp2 = WeekdayName(zTmp1)
zTmpDate1 = Replace(zTmpDate1,«q»%e«q»,Left(zTmp2,3),1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%E«q»,zTmp2,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%w«q»,zTmp1,1,-1,0)
'# month name / number #
zTmp1 = Month(Timestamp)
zTmp2 = MonthName(zTmp1)
zTmpDate1 = Replace(zTmpDate1,«q»%m«q»,zTmp1,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%M«q»,Right((«q»0«q» & zTmp1),2),1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%n«q»,Left(zTmp2,3),1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%N«q»,zTmp2,1,-1,0)
'# year / day of year #
zTmp1 = Year(Timestamp)
zTmpDate1 = Replace(zTmpDate1,«q»%y«q»,Right(CStr(zTmp1),2),1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%Y«q»,zTmp1,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%z«q»,DatePart(«q»y«q»,Timestamp),1,-1,0)

'# times #
'am/pm indicator
zTmp1 = Hour(Timestamp)
If zTmp1 < 12 Then
 zTmp2 = «q»am«q»
Else
 zTmp2 = «q»pm«q»
End If
zTmpDate1 = Replace(zTmpDate1,«q»%a«q»,zTmp2,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%A«q»,UCase(zTmp2),1,-1,0)
'24hr hour number
zTmpDate1 = Replace(zTmpDate1,«q»%h«q»,zTmp1,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%H«q»,Right((«q»0«q» & zTmp1),2),1,-1,0)
'12hr hour number
If zTmp1 > 12 Then
 zTmp1 = zTmp1 - 12
ElseIf zTmp1 = 0 Then
 zTmp1 = 12
End If
zTmpDate1 = Replace(zTmpDate1,«q»%g«q»,zTmp1,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%G«q»,Right((«q»0«q» & zTmp1),2),1,-1,0)
'minutes and seconds
zTmpDate1 = Replace(zTmpDate1,«q»%t«q»,Right((«q»0«q» & Minute(Timestamp)),2),1,-1,0)
zTmpDate1 = Replace(zTmpDate1,«q»%T«q»,Right((«q»0«q» & Second(Timestamp)),2),1,-1,0)

'# return the now parsed date string to the function #
mysql_date = zTmpDate1
End Function
«scriptClose»)";

}  // namespace

void writeMysqlDateFile(RunContext& run) {
  auto sink = run.create("mysql_date.asp");
  Printer out(*sink, run.vars());
  out.lines(kFunction);
  sink->close();
}

}  // namespace kelo
