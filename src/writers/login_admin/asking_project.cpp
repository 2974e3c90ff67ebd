#include "writers/login_admin/asking_project.h"

#include "generate/literals.h"
#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/header_bar.h"
#include "writers/common/value_patterns.h"

namespace kelo {

namespace {

// The company name's lines of the read, where it is wanted: its own, and
// the asking project's.
Printer::VarList companyLines(Printer& out, const RunContext& run, AskingCompany wanted) {
  const bool php = run.options().php();
  const std::string& company = run.options().layout.companyName;
  const bool read = wanted == AskingCompany::Read;
  Printer::VarList lines = {{"ownCompany",
           [&out, php, read] {
             if (read) out.line(php ? "$keloCompany = '«company»';" : "keloCompany = \"«company»\"");
           }},
          {"askingCompany", [&out, php, read] {
             if (!read) return;
             if (!php) {
               out.line("If keloProject <> \"«own»\" Then keloCompany = Session(\"«returnCompany»\") & \"\"");
               return;
             }
             out.print(R"(
               // Its connection include names it (one written before it
               // did names none).
               $keloCompany = call_user_func(function ($keloFile) {
                    include $keloFile;
                    return isset($KeloCompanyName) ? (string)$KeloCompanyName : '';
               }, __DIR__ . '/' . $keloBase . '_connect.php');
             )");
           }}};
  if (read) lines.emplace_back("company", php ? phpSingleQuotedText(company) : vbStringText(company));
  return lines;
}

}  // namespace

void writeAskingProjectRead(Printer& out, const RunContext& run, AskingCompany company) {
  // The endings of the pages whose guards keep themselves to return to,
  // longest first: "t_edit_detail" is the edit form of "t" before it is the
  // detail page of "t_edit". A base name is taken only when that project's
  // connection include stands beside this page.
  Printer::VarList vars = {{"pageKey", returnPageKey(run.options())}, {"own", run.pageBaseName()}};
  if (!run.options().php() && company == AskingCompany::Read)
    vars.emplace_back("returnCompany", loginKeys(run.options()).returnCompany);
  for (auto& line : companyLines(out, run, company)) vars.push_back(std::move(line));
  if (run.options().php()) {
    out.print(vars, R"(
      <?php
      // The project whose page sent the visitor here, by the page kept to
      // return to (and, for a title, its company name); else this page's
      // own.
      $keloProject = '«own»';
      «ownCompany»
      $keloAsked = isset($HTTP_SESSION_VARS['«pageKey»']) && is_string($HTTP_SESSION_VARS['«pageKey»']) ? (string)strtok($HTTP_SESSION_VARS['«pageKey»'], '?') : '';
      foreach (array('_edit_detail', '_search_form', '_add_form', '_delete', '_detail') as $keloEnd)
      {
           $keloBase = substr($keloAsked, 0, max(0, strlen($keloAsked) - strlen($keloEnd . '.php')));
           if ($keloBase !== '' && $keloBase . $keloEnd . '.php' === $keloAsked && strpbrk($keloBase, "/\\:\0") === false
               && $keloBase[0] !== '.' && is_file(__DIR__ . '/' . $keloBase . '_connect.php'))
           {
                $keloProject = $keloBase;
                «askingCompany»
                break;
           }
      }
      ?>
    )");
    return;
  }
  out.print(vars, R"(
    <%
    ' The project whose page sent the visitor here, by the page kept to
    ' return to (and, for a title, its company name, which its page kept
    ' beside it); else this page's own.
    Dim keloProject, keloCompany, keloAsked, keloEnd, keloBase, keloFiles
    keloProject = "«own»"
    «ownCompany»
    keloAsked = Split(Session("«pageKey»") & "?", "?")(0)
    Set keloFiles = CreateObject("Scripting.FileSystemObject")
    For Each keloEnd In Array("_edit_detail", "_search_form", "_add_form", "_delete", "_detail")
         If Len(keloAsked) > Len(keloEnd & ".asp") And LCase(Right(keloAsked, Len(keloEnd & ".asp"))) = keloEnd & ".asp" Then
              keloBase = Left(keloAsked, Len(keloAsked) - Len(keloEnd & ".asp"))
              If InStr(keloBase, "/") = 0 And InStr(keloBase, "\") = 0 And InStr(keloBase, ":") = 0 And Left(keloBase, 1) <> "." Then
                   If keloFiles.FileExists(Server.MapPath(keloBase & "_connect.asp")) Then
                        keloProject = keloBase
                        «askingCompany»
                        Exit For
                   End If
              End If
         End If
    Next
    %>
  )");
}

std::string askingProjectCompany(const RunContext& run) {
  return run.options().php() ? "<?php echo $keloCompany; ?>" : "<%=keloCompany%>";
}

void writeAskingProjectStyleLink(Printer& out, const RunContext& run) {
  const auto& options = run.options();
  // No stylesheet, or the site's one: the same for every project.
  if (options.rawOrGreyed || options.layout.useGlobalStyles) {
    writeStyleLink(out, run);
    return;
  }
  if (options.php()) {
    out.line(R"(<link rel="stylesheet" href="<?php echo htmlspecialchars(rawurlencode($keloProject) . '_styles.css', ENT_QUOTES); ?>" type="text/css">)");
  } else {
    out.line(R"(<link rel="stylesheet" href="<%=Server.HTMLEncode(keloProject & "_styles.css")%>" type="text/css">)");
  }
}

void writeAskingProjectHeader(Printer& out, const RunContext& run) {
  out.print({{"own", run.pageBaseName()}, {"header", [&] { writeBodyHeaderBlock(out, run, HeaderForm::Plain); }}},
            run.options().php() ? R"(
    <?php if ($keloProject === '«own»') { ?>
    «header»
    <?php } else {
         // The asking project's own header, as its pages show it.
         foreach (array('_personal_header.inc', '_header.inc') as $keloEnd)
              if (is_file(__DIR__ . '/' . $keloProject . $keloEnd))
                   require(__DIR__ . '/' . $keloProject . $keloEnd);
    } ?>
  )"
                                : R"(
    <% If keloProject = "«own»" Then %>
    «header»
    <% Else
         ' The asking project's own header, as its pages show it.
         For Each keloEnd In Array("_personal_header.inc", "_header.inc")
              Response.Write keloHeaderText(keloProject & keloEnd)
         Next
    End If %>
  )");
  if (run.options().php()) return;
  // An include is fixed when the page is written, and another project's
  // files are not this run's: the asking project's are read as text, the
  // one script its header holds (the log-out form's token, the same
  // session value for every project on the login table) filled in. A file
  // that holds any other script, or letters beyond ASCII (read in the
  // server's code page, not the file's UTF-8), is left out rather than
  // shown wrong.
  // The token's script as the header holds it, in a VBScript literal ("<%"
  // split too, so the literal opens no script block), and what it writes.
  std::string script = vbStringText(aspLogoutTokenScript(out, run));
  script.replace(0, 2, "<\" & \"%");
  const LoginKeys keys = loginKeys(run.options());
  out.print({{"key", keys.loginToken}, {"cookie", keys.sessionCookie}, {"tokenScript", script},
             {"notAscii", textPattern(TextPattern::NotAscii)}}, R"X(
    <%
    Function keloHeaderText(file)
         Dim keloPath, keloText, keloOwnToken
         keloHeaderText = ""
         keloPath = Server.MapPath(file)
         If Not keloFiles.FileExists(keloPath) Then Exit Function
         If keloFiles.GetFile(keloPath).Size = 0 Then Exit Function
         With keloFiles.OpenTextFile(keloPath, 1, False, 0)
              keloText = .ReadAll
              .Close
         End With
         keloOwnToken = ""
         If Session("«cookie»") & "" <> "" And Request.Cookies("«cookie»") & "" = Session("«cookie»") & "" Then keloOwnToken = Server.HTMLEncode(Session("«key»") & "")
         keloText = Replace(keloText, "«tokenScript»", keloOwnToken)
         If InStr(keloText, "<" & "%") > 0 Then Exit Function
         With New RegExp
              .Pattern = "«notAscii»"
              If .Test(keloText) Then Exit Function
         End With
         keloHeaderText = keloText
    End Function
    %>
  )X");
}

}  // namespace kelo
