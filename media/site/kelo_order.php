<?php
// The order of the visitor's search and the records beside one in it,
// for the pages that read the order (the search results, the detail
// page, the edit form and the update).

// The visitor's order is kept as terms, each array(column, descending,
// how it compares, name), the column as SQL names it ("t.`a`"), the name
// alone ("a"); the pages' ORDER BY text is made from them, so no page reads
// SQL back. How a term compares: '' by value; 'n' by member number (ENUM
// and SET, which ORDER BY sorts by their numbers, not their text); 't' a
// text, by value while the current row's value is short enough that ORDER
// BY sorts on all of it (keloNeighbourQuery), or, before the database is
// asked (keloOrderCompared), any column the driver called a text.
if (!function_exists('keloOrderBy')) {
    function keloOrderBy($terms)
    {
        if (!is_array($terms) || !$terms) {
            return '';
        }
        $by = array();
        foreach ($terms as $term) {
            $by[] = $term[0] . ($term[1] ? ' DESC' : '');
        }
        return ' ORDER BY ' . implode(', ', $by);
    }
}

// The terms kept beside an order's text, when they made that text (a
// session from before, or another page's text, names no terms); else false.
if (!function_exists('keloStoredOrder')) {
    function keloStoredOrder($terms, $order)
    {
        if (!is_array($terms) || !$terms) {
            return false;
        }
        foreach ($terms as $term) {
            if (!is_array($term) || count($term) != 4 || !is_string($term[0]) || !is_bool($term[1])
                || !in_array($term[2], array('', 'n', 't'), true) || !is_string($term[3])) {
                return false;
            }
        }
        return keloOrderBy($terms) === (string)$order ? $terms : false;
    }
}

// The drivers call an ENUM or SET column a text ("char"), so how each 't'
// term of $table (its name as SQL text) compares is asked of the database:
// an ENUM or SET by its number ('n'; a counted ENUM's term then holds how
// many members it has), a text or bytes as a text ('t'), anything else by
// value, by the rules the run writes at the marked line (the ASP pages'
// are written from the same). Terms the database does not name stay as
// they are; when it cannot be asked, false (no terms: the page counts).
if (!function_exists('keloOrderCompared')) {
    function keloOrderCompared($link, $table, $terms)
    {
        if (!is_array($terms)) {
            return $terms;
        }
        $asked = false;
        foreach ($terms as $term) {
            $asked = $asked || $term[2] === 't';
        }
        $found = $asked ? mysql_query("SELECT COLUMN_NAME, DATA_TYPE, COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" . $table . "'", $link) : false;
        if ($asked && !$found) {
            // Not known how they compare: the page counts instead.
            return false;
        }
        $types = array();
        $members = array();
        while ($found && ($row = mysql_fetch_row($found))) {
            $types[strtolower($row[0])] = strtolower($row[1]);
            $members[strtolower($row[0])] = preg_match_all("/[kelo:sqlQuotedTextPattern]/", (string)$row[2]);
        }
        foreach ($terms as $i => $term) {
            $name = strtolower($term[3]);
            if ($term[2] !== 't' || !isset($types[$name])) {
                continue;
            }
            $type = $types[$name];
            $count = $members[$name];
            // kelo:order-classing
        }
        return $terms;
    }
}

// The same order walked backwards (NULL last where it came first), or ''
// without terms.
if (!function_exists('keloReversedOrder')) {
    function keloReversedOrder($terms)
    {
        if (!is_array($terms) || !$terms) {
            return '';
        }
        $by = array();
        foreach ($terms as $term) {
            $by[] = $term[0] . ($term[1] ? ' ASC' : ' DESC');
        }
        return ' ORDER BY ' . implode(', ', $by);
    }
}

// The detail page's record before or after the current one, found from the
// current row's own sort values rather than by counting rows up to it, so
// the order's index serves it wherever the record stands. The query reads
// the neighbour's key as keloNeighbour, with $select (the rest of the
// table's key, ", ... AS keloKey1"). The current row: $table's $keyColumn
// (SQL names) equal to $keySql, with $rowSql (" AND ..."). $terms: the
// visitor's order (keloStoredOrder); without terms, or with a search of
// another form, '' and the page counts rows instead. NULL sorts before
// every value, as MySQL sorts it.
// ORDER BY sorts a text on its first max_sort_length bytes as the
// collation weighs them (up to 4 a character, more where one expands):
// values that share those bytes tie and go by the key, where a comparison
// of whole values would part them. So while the current row's value of a
// 't' term may be that long (8 bytes a character, against the server's
// setting), the query finds the search's first row marked keloCounted and
// the page counts instead. The mark is the current row's, a constant to
// the server: a short value leaves the walk as the order's index serves it.
if (!function_exists('keloNeighbourQuery')) {
    function keloNeighbourQuery($table, $keyColumn, $keySql, $rowSql, $select, $where, $terms, $before)
    {
        $where = trim((string)$where);
        if (!is_array($terms) || !$terms || ($where !== '' && !preg_match('/\AWHERE\s+(.+)\z/is', $where, $condition))) {
            return '';
        }
        $values = array();
        $steps = array();
        $same = array();
        $by = array();
        $long = array();
        foreach ($terms as $i => $term) {
            $column = $term[0];
            $value = 'keloCurrent.keloSort' . $i;
            // An ENUM or SET by its number, unsigned, as ORDER BY sorts it.
            // kelo:member-number
            $values[] = $compared . ' AS keloSort' . $i;
            if ($term[2] === 't') {
                $long[] = 'COALESCE(CHAR_LENGTH(' . $column . '), 0) * 8 >= @@max_sort_length';
            }
            // Walking on in an ascending term, or back in a descending one.
            $up = $term[1] === (bool)$before;
            $step = $up ? '(' . $compared . ' > ' . $value . ' OR (' . $compared . ' IS NOT NULL AND ' . $value . ' IS NULL))'
                : '(' . $compared . ' < ' . $value . ' OR (' . $compared . ' IS NULL AND ' . $value . ' IS NOT NULL))';
            $equal = $compared . ' <=> ' . $value;
            if ($term[2] === 'n' && isset($term[4])) {
                // An ENUM of $term[4] members (0 the empty error value)
                // in lists of numbers, which its index serves where a
                // comparison would not: the current row's number is a
                // constant to the server, so all lists but its own fall
                // away.
                $next = array();
                $equals = array();
                for ($m = 0; $m <= $term[4]; $m++) {
                    $others = $up ? range($m + 1, $term[4]) : range(0, $m - 1);
                    if ($m != ($up ? $term[4] : 0)) {
                        $next[] = '(' . $value . ' = ' . $m . ' AND ' . $column . ' IN (' . implode(', ', $others) . '))';
                    }
                    $equals[] = '(' . $value . ' = ' . $m . ' AND ' . $column . ' IN (' . $m . '))';
                }
                $next[] = $up ? '(' . $column . ' IS NOT NULL AND ' . $value . ' IS NULL)' : '(' . $column . ' IS NULL AND ' . $value . ' IS NOT NULL)';
                $step = '(' . implode(' OR ', $next) . ')';
                $equal = '(' . implode(' OR ', $equals) . ' OR (' . $column . ' IS NULL AND ' . $value . ' IS NULL))';
            }
            $steps[] = $same ? '(' . implode(' AND ', $same) . ' AND ' . $step . ')' : $step;
            $same[] = $equal;
            $by[] = $column . ($up ? ' ASC' : ' DESC');
        }
        $values[] = ($long ? '(' . implode(' OR ', $long) . ')' : '0') . ' AS keloCounted';
        $walk = '(' . implode(' OR ', $steps) . ')';
        if ($long) {
            $walk = '(keloCurrent.keloCounted OR ' . $walk . ')';
        }
        return 'SELECT ' . $table . '.' . $keyColumn . ' AS keloNeighbour' . $select . ', keloCurrent.keloCounted FROM ' . $table
            . ' JOIN (SELECT ' . implode(', ', $values) . ' FROM ' . $table . ' WHERE ' . $table . '.' . $keyColumn . ' = ' . $keySql . $rowSql . ') AS keloCurrent'
            . ' WHERE ' . ($where === '' ? $walk : '(' . $condition[1] . ') AND ' . $walk)
            . ' ORDER BY ' . implode(', ', $by) . ' LIMIT 1';
    }
}
