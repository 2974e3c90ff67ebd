<?php
// The administration's change of one user that keeps the last
// administrator, for the pages that update and delete users
// (admin_edit_update.php, admin_delete.php).

// The administration's update or delete of one user is one statement that
// changes the user only while another administrator (level 5) stays, and
// the database locks what it reads: of two administrators demoting or
// deleting each other at once, the second sees the first's change. A
// statement the database gave up in a deadlock runs again. What it did:
// 'done', 'last' (it kept the last administrator), 'gone' (no such user) or
// 'failed' (mysql_errno says why). $level: an update's new level; null for
// a delete.
if (!function_exists('keloUserChange')) {
    function keloUserChange($link, $query, $id, $level)
    {
        $result = mysql_query($query, $link);
        for ($try = 0; !$result && $try < 3 && in_array(mysql_errno($link), array(1205, 1213)); $try++) {
            $result = mysql_query($query, $link);
        }
        if (!$result) {
            return 'failed';
        }
        if (mysql_affected_rows($link) > 0) {
            return 'done';
        }
        // No row changed: the user is gone, is the last administrator, or
        // already held these values.
        $found = mysql_query('SELECT login.privilege FROM login WHERE login.ID = ' . (int)$id, $link);
        if (!$found) {
            return 'failed';
        }
        $row = mysql_fetch_row($found);
        if (!$row) {
            return 'gone';
        }
        // kelo:last-administrator
    }
}
