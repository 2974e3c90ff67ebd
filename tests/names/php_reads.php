<?php
// Every place a PHP file reads the request, the session or a cookie by a
// name, as PHP's own tokenizer reads the file (comments, strings, heredocs
// and the HTML outside the PHP blocks are the tokenizer's to tell apart):
// a request, session or cookie array indexed (also through $GLOBALS, a copy
// of the array, parse_str's), the calls that take such a name
// (filter_input, filter_has_var, session_name, session_register,
// setcookie, setrawcookie, array_key_exists), the loops over the posted
// names with each literal their name is compared with, and the files the
// file includes. Such an array used any other way (handed whole to a call,
// merged, extracted, named by an expression: ${'_POST'}), the request read
// whole (filter_input_array) and a function called by what is not its
// name (call_user_func($f, ...), $f(...), $r->$m(...)) are reads by what the
// check cannot read; a method's, a static call's and a constructor's (new
// K(...)) arguments, and call_user_func's after the function it names, are
// its function's.
// One line each, tab separated, the file first:
//   file  read     offset line kind source place form text tail open
//   file  walk     offset line kind variable
//   file  compare  offset line kind literal
//   file  include  line path
//   file  redirect line address                        (header('Location: ...')'s)
//   file  given    offset line variable literal open   (a literal given a variable)
//   file  list     offset line variable                (a loop over a list walks it)
//   file  joined   offset line variable from tail open (another's value, more joined)
//   file  assigned offset line variable                (given what the check cannot follow)
//   file  function name begin end parameters           (its body's bytes; "$a,$b")
//   file  argument offset line function index form text tail open whole
// offset is the byte where the name's expression starts; kind is request,
// session or cookie; source post, query or any; form is literal, variable
// or unread, text the literal's text, the variable or the expression, tail
// the literal joined right after a variable, open 1 when more is joined.
$arrays = array(
    '$HTTP_GET_VARS' => array('request', 'query'), '$HTTP_POST_VARS' => array('request', 'post'),
    '$_GET' => array('request', 'query'), '$_POST' => array('request', 'post'), '$_REQUEST' => array('request', 'any'),
    '$HTTP_COOKIE_VARS' => array('cookie', 'any'), '$_COOKIE' => array('cookie', 'any'),
    '$HTTP_SESSION_VARS' => array('session', 'any'), '$_SESSION' => array('session', 'any'),
);
$calls = array('filter_input' => 1, 'filter_has_var' => 1, 'session_name' => 0, 'setcookie' => 0, 'setrawcookie' => 0);
// What reads the request whole, or calls a function by what is not its name.
$wholeCalls = array('filter_input_array', 'call_user_func', 'call_user_func_array', 'forward_static_call',
                    'forward_static_call_array');
$sources = array('INPUT_GET' => array('request', 'query'), 'INPUT_POST' => array('request', 'post'),
                 'INPUT_REQUEST' => array('request', 'any'), 'INPUT_COOKIE' => array('cookie', 'any'));

// The tokens of the file, blanks and comments left out.
function meaningful($text)
{
    return array_values(array_filter(PhpToken::tokenize($text), function ($t) {
        return !$t->is(array(T_WHITESPACE, T_COMMENT, T_DOC_COMMENT));
    }));
}

function text($tokens, $at) { return isset($tokens[$at]) ? $tokens[$at]->text : ''; }

// The tokens of the argument or index that starts at $at, up to the ","
// or the closing bracket at its depth; $at is moved past them.
function operand($tokens, &$at)
{
    $depth = 0;
    $quoted = false;
    $taken = array();
    for (; $at < count($tokens); ++$at) {
        $t = $tokens[$at]->text;
        if ($depth === 0 && !$quoted && ($t === ',' || $t === ')' || $t === ']' || $t === ';')) {
            break;
        }
        if ($t === '"') {
            $quoted = !$quoted;  // a string the page writes variables into
        } elseif ($t === '(' || $t === '[' || $t === '{' || $tokens[$at]->is(array(T_CURLY_OPEN, T_DOLLAR_OPEN_CURLY_BRACES))) {
            ++$depth;
        } elseif ($t === ')' || $t === ']' || $t === '}') {
            --$depth;
        }
        $taken[] = $tokens[$at];
    }
    return $taken;
}

function literal($token) { return stripcslashes(substr($token->text, 1, -1)); }

function joins($taken, $at) { return isset($taken[$at]) && $taken[$at]->text === '.'; }

// What an operand names a read by: a literal (open when more is joined to
// it or written into it), a variable (with the literal joined right after
// it), or what the check cannot read.
function expression($taken, $source)
{
    $end = $taken ? end($taken) : null;
    $all = $taken ? substr($source, $taken[0]->pos, $end->pos + strlen($end->text) - $taken[0]->pos) : '';
    if (!$taken) {
        return array('unread', '', '', 0);
    }
    $first = $taken[0];
    if ($first->is(T_CONSTANT_ENCAPSED_STRING)) {
        return array('literal', literal($first), '', count($taken) > 1 && joins($taken, 1) ? 1 : 0);
    }
    if ($first->text === '"' && isset($taken[1]) && $taken[1]->is(T_ENCAPSED_AND_WHITESPACE)) {
        return array('literal', stripcslashes($taken[1]->text), '', 1);
    }
    if ($first->is(T_VARIABLE)) {
        if (count($taken) === 1) {
            return array('variable', $first->text, '', 0);
        }
        if (joins($taken, 1)) {
            $tail = isset($taken[2]) && $taken[2]->is(T_CONSTANT_ENCAPSED_STRING) ? literal($taken[2]) : '';
            $more = $tail === '' || count($taken) > 3;
            return array('variable', $first->text, $tail, $more ? 1 : 0);
        }
    }
    return array('unread', $all, '', 0);
}

function row($file, $fields) { echo $file, "\t", implode("\t", str_replace(array("\t", "\n", "\r"), ' ', $fields)), "\n"; }

function read($file, $taken, $kind, $source, $place)
{
    if (!$taken) {
        return;
    }
    list($form, $text, $tail, $open) = expression($taken, $GLOBALS['text']);
    row($file, array('read', $taken[0]->pos, $taken[0]->line, $kind, $source, $place, $form, $text, $tail, $open));
}

// The literals a variable is compared with anywhere in the file: ==, ===, !=,
// !==, in_array($v, array(...)), switch ($v) { case '...': }.
function compared($file, $tokens, $from, $variable, $kind)
{
    for ($i = $from; $i < count($tokens); ++$i) {
        if ($tokens[$i]->text !== $variable) {
            continue;
        }
        $before = text($tokens, $i - 1);
        $after = text($tokens, $i + 1);
        $found = array();
        if (in_array($after, array('==', '===', '!=', '!==', '<>'), true)) {
            $found[] = $tokens[$i + 2] ?? null;
        } elseif (in_array($before, array('==', '===', '!=', '!==', '<>'), true)) {
            $found[] = $tokens[$i - 2] ?? null;
        } elseif ($before === '(' && strtolower(text($tokens, $i - 2)) === 'in_array' && $after === ',') {
            for ($at = $i + 2; $at < count($tokens) && $tokens[$at]->text !== ';'; ++$at) {
                $found[] = $tokens[$at];
                if ($tokens[$at]->text === ')' && text($tokens, $at + 1) === ')') {
                    break;
                }
            }
        } elseif ($before === '(' && text($tokens, $i - 2) === 'switch' && $after === ')') {
            for ($at = $i + 2, $depth = 0; $at < count($tokens); ++$at) {
                $t = $tokens[$at]->text;
                $depth += ($t === '{') - ($t === '}');
                if ($depth <= 0) {
                    break;
                }
                if ($depth === 1 && $tokens[$at]->is(T_CASE)) {
                    $found[] = $tokens[$at + 1] ?? null;
                }
            }
        }
        foreach ($found as $token) {
            if ($token && $token->is(T_CONSTANT_ENCAPSED_STRING)) {
                row($file, array('compare', $token->pos, $token->line, $kind, literal($token)));
            }
        }
    }
}

// What the file gives its variables, its functions and its calls'
// arguments, for the check to follow a name from a literal to its read.
function follow($file, $tokens, $text)
{
    // A method's or a static call's arguments are its function's, as a
    // function's are (a request read through $r->get('x') or K::get('x')),
    // and new K('x')'s are its constructor's.
    $skip = array('function');
    $compound = array('.=', '+=', '-=', '*=', '/=', '%=', '**=', '??=', '|=', '&=', '^=', '<<=', '>>=');
    // The end of a function's parameters: a default there is no assignment.
    $parametersEnd = -1;
    $assigned = function ($token) use ($file) {
        row($file, array('assigned', $token->pos, $token->line, $token->text));
    };
    for ($i = 0; $i < count($tokens); ++$i) {
        $token = $tokens[$i];
        $next = text($tokens, $i + 1);
        if ($token->is(T_FUNCTION) || $token->is(T_FN)) {
            for ($at = $i + 1, $depth = 0; $at < count($tokens); ++$at) {
                $t = $tokens[$at]->text;
                $depth += ($t === '(') - ($t === ')');
                if ($t === ')' && $depth === 0) {
                    break;
                }
            }
            $parametersEnd = $at;
        }
        if ($token->is(T_VARIABLE) && in_array($next, $compound, true) && text($tokens, $i - 1) !== '::') {
            $assigned($token);
        } elseif ($token->is(T_VARIABLE) && $next === '=' && text($tokens, $i - 1) !== '::' && $i > $parametersEnd) {
            $at = $i + 2;
            $value = operand($tokens, $at);
            if (!$value) {
                continue;
            }
            list($form, $name, $tail, $open) = expression($value, $text);
            $literalJoined = count($value) === 3 && $value[0]->is(T_CONSTANT_ENCAPSED_STRING) && $value[1]->text === '.'
                && $value[2]->is(T_VARIABLE);
            $whole = text($tokens, $at) === ';';
            if ($whole && $form === 'literal' && (count($value) === 1 || $literalJoined)) {
                row($file, array('given', $token->pos, $token->line, $token->text, $name, $literalJoined ? 1 : 0));
            } elseif ($whole && $form === 'variable' && $open) {
                row($file, array('joined', $token->pos, $token->line, $token->text, $name, $tail, 1));
            } else {
                $assigned($token);
            }
        } elseif ($token->is(T_LIST) && $next === '(') {
            // list($a, $b) = ...: each variable given what the check cannot follow.
            for ($at = $i + 2, $depth = 1; $at < count($tokens) && $depth > 0; ++$at) {
                $t = $tokens[$at]->text;
                $depth += ($t === '(') - ($t === ')');
                if ($tokens[$at]->is(T_VARIABLE)) {
                    $assigned($tokens[$at]);
                }
            }
        } elseif ($token->is(T_FOREACH) && $next === '(' && !$tokens[$i + 2]->is(T_ARRAY)) {
            // foreach ($list as $k => $v): each variable given what the list
            // holds; the names of the request's array are its walk's (below).
            for ($at = $i + 2; $at < count($tokens) && !$tokens[$at]->is(T_AS); ++$at);
            $walk = (isset($GLOBALS['arrays'][text($tokens, $i + 2)]) || text($tokens, $i + 2) === '$GLOBALS')
                && text($tokens, $at + 2) === '=>';
            for ($depth = 0, ++$at; $at < count($tokens); ++$at) {
                $t = $tokens[$at]->text;
                $depth += ($t === '(') - ($t === ')');
                if ($depth < 0) {
                    break;
                }
                if ($tokens[$at]->is(T_VARIABLE) && !($walk && text($tokens, $at + 1) === '=>')) {
                    $assigned($tokens[$at]);
                }
            }
        } elseif ($token->is(T_FOREACH) && $next === '(' && $tokens[$i + 2]->is(T_ARRAY) && text($tokens, $i + 3) === '(') {
            // foreach (array('a', 'b') as $v), and a list of lists: $v[0] each first member.
            $at = $i + 4;
            $items = array();
            while ($at < count($tokens) && $tokens[$at]->text !== ')') {
                $items[] = operand($tokens, $at);
                if (text($tokens, $at) === ',') {
                    ++$at;
                }
            }
            $as = $at + 1;
            if (!$tokens[$as]->is(T_AS) || !isset($tokens[$as + 1]) || !$tokens[$as + 1]->is(T_VARIABLE)) {
                continue;
            }
            $variable = $tokens[$as + 1]->text;
            row($file, array('list', $tokens[$as]->pos, $tokens[$as]->line, $variable));
            foreach ($items as $item) {
                if (count($item) === 1 && $item[0]->is(T_CONSTANT_ENCAPSED_STRING)) {
                    row($file, array('given', $tokens[$as]->pos, $tokens[$as]->line, $variable, literal($item[0]), 0));
                } elseif ($item && $item[0]->is(T_ARRAY)) {
                    $member = 2;
                    for ($k = 0; $member < count($item); ++$k) {
                        $part = operand($item, $member);
                        if (count($part) === 1 && $part[0]->is(T_CONSTANT_ENCAPSED_STRING)) {
                            row($file, array('given', $tokens[$as]->pos, $tokens[$as]->line, $variable . '[' . $k . ']',
                                             literal($part[0]), 0));
                        }
                        ++$member;
                    }
                }
            }
        } elseif ($token->is(T_FUNCTION) && $tokens[$i + 1]->is(T_STRING) && text($tokens, $i + 2) === '(') {
            $at = $i + 3;
            $parameters = array();
            while ($at < count($tokens) && $tokens[$at]->text !== ')') {
                $parameter = operand($tokens, $at);
                $named = array_values(array_filter($parameter, function ($t) { return $t->is(T_VARIABLE); }));
                $parameters[] = $named ? $named[0]->text : '';
                if (text($tokens, $at) === ',') {
                    ++$at;
                }
            }
            $begin = isset($tokens[$at]) ? $tokens[$at]->pos + 1 : 0;
            for ($depth = 0; $at < count($tokens); ++$at) {
                $t = $tokens[$at]->text;
                if ($t === '{' || $tokens[$at]->is(array(T_CURLY_OPEN, T_DOLLAR_OPEN_CURLY_BRACES))) {
                    ++$depth;
                } elseif ($t === '}' && --$depth === 0) {
                    row($file, array('function', strtolower($tokens[$i + 1]->text), $begin, $tokens[$at]->pos,
                                     implode(',', $parameters)));
                    break;
                }
            }
        } elseif ($token->is(T_STRING) && $next === '(' && !in_array(strtolower(text($tokens, $i - 1)), $skip, true)) {
            $at = $i + 2;
            // call_user_func('f', 'x'): a call of f, its arguments after the name.
            $called = strtolower(text($tokens, $i - 1)) === 'new' ? '__construct' : strtolower($token->text);
            if ($called === 'call_user_func' && isset($tokens[$at]) && $tokens[$at]->is(T_CONSTANT_ENCAPSED_STRING)
                && text($tokens, $at + 1) === ',') {
                // 'f', or a static method's 'K::f'.
                $named = explode('::', strtolower(literal($tokens[$at])));
                $called = end($named);
                $at += 2;
            }
            for ($index = 0; $at < count($tokens) && $tokens[$at]->text !== ')'; ++$index) {
                $argument = operand($tokens, $at);
                if ($argument) {
                    list($form, $name, $tail, $open) = expression($argument, $text);
                    $whole = substr($text, $argument[0]->pos, end($argument)->pos + strlen(end($argument)->text) - $argument[0]->pos);
                    row($file, array('argument', $argument[0]->pos, $argument[0]->line, $called, $index,
                                     $form, $form === 'unread' ? $whole : $name, $tail, $open, $whole));
                }
                if (text($tokens, $at) === ',') {
                    ++$at;
                }
            }
        }
    }
}

// Whether the array at $i is the one a foreach walks.
function walked($tokens, $i)
{
    return text($tokens, $i - 1) === '(' && isset($tokens[$i - 2]) && $tokens[$i - 2]->is(T_FOREACH);
}

// Whether the array at $i (to $last) is used whole in a way that
// reads no name: asked whether it is there, empty or how many it holds,
// made global in a function, or given another such array whole
// ($HTTP_GET_VARS = $_GET).
function nameless($tokens, $i, $last)
{
    global $arrays;
    $before = text($tokens, $i - 1);
    $call = strtolower(text($tokens, $i - 2));
    $asks = array('isset', 'empty', 'count', 'sizeof', 'is_array');
    if ($before === '(' && text($tokens, $last + 1) === ')' && in_array($call, $asks, true)) {
        return true;
    }
    for ($at = $i - 1; $at >= 0 && ($tokens[$at]->is(T_VARIABLE) || $tokens[$at]->text === ','); --$at);
    if ($at >= 0 && $tokens[$at]->is(T_GLOBAL)) {
        return true;
    }
    return text($tokens, $last + 1) === '=' && isset($arrays[text($tokens, $last + 2)])
        && text($tokens, $last + 3) === ';';
}

// The request's, the session's or the cookies' array at $i used whole: a
// read by what the check cannot read, given as the call it is handed to
// (extract($_POST)) or the statement from it on.
function whole($file, $tokens, $i, $kind, $source)
{
    $start = $i;
    for ($at = $i - 1, $depth = 0; $at >= 0; --$at) {
        $t = $tokens[$at]->text;
        if ($t === ')' || $t === ']') {
            ++$depth;
        } elseif ($t === '(' || $t === '[') {
            if ($depth-- === 0) {
                if ($t === '(' && $at > 0 && $tokens[$at - 1]->is(array(T_STRING, T_EMPTY, T_ISSET, T_UNSET, T_EVAL))) {
                    $start = $at - 1;
                }
                break;
            }
        } elseif ($depth === 0 && ($t === ';' || $t === '{' || $t === '}')) {
            break;
        }
    }
    for ($at = $start, $depth = 0; $at < count($tokens); ++$at) {
        $t = $tokens[$at]->text;
        $depth += ($t === '(' || $t === '[') - ($t === ')' || $t === ']');
        if (($depth === 0 && $at > $i && ($t === ')' || $t === ']')) || ($depth <= 0 && $t === ';') || $depth < 0) {
            break;
        }
    }
    $end = $tokens[min($at, count($tokens) - 1)];
    $length = $end->pos + ($end->text === ';' || $depth < 0 ? 0 : strlen($end->text)) - $tokens[$start]->pos;
    $places = array('request' => 'an array of the request used whole', 'session' => 'the session used whole',
                    'cookie' => 'the cookies used whole');
    row($file, array('read', $tokens[$i]->pos, $tokens[$i]->line, $kind, $source, $places[$kind], 'unread',
                     trim(substr($GLOBALS['text'], $tokens[$start]->pos, $length)), '', 0));
}

foreach (array_slice($argv, 1) as $file) {
    $text = file_get_contents($file);
    $tokens = meaningful($text);
    follow($file, $tokens, $text);
    $aliases = array();
    $keyed = array();  // the arrays array_key_exists reads by a key
    for ($i = 0; $i < count($tokens); ++$i) {
        $token = $tokens[$i];
        $next = text($tokens, $i + 1);
        if ($token->is(array(T_INCLUDE, T_INCLUDE_ONCE, T_REQUIRE, T_REQUIRE_ONCE))) {
            $at = $i + 1;
            $path = '';
            foreach (operand($tokens, $at) as $part) {
                if ($part->is(T_CONSTANT_ENCAPSED_STRING)) {
                    $path .= literal($part);
                }
            }
            row($file, array('include', $token->line, ltrim($path, '/')));
        } elseif ($token->text === '$' && ($next === '{' || (isset($tokens[$i + 1]) && $tokens[$i + 1]->is(T_VARIABLE)))) {
            // ${'_POST'}, $$name: a variable named by what the check does not
            // follow, which may be any of the request's arrays.
            $at = $i + 1;
            if ($next === '{') {
                for ($depth = 0; $at < count($tokens); ++$at) {
                    $t = $tokens[$at]->text;
                    $depth += ($t === '{') - ($t === '}');
                    if ($depth === 0) {
                        break;
                    }
                }
            }
            $end = $tokens[min($at, count($tokens) - 1)];
            row($file, array('read', $token->pos, $token->line, 'request', 'any', 'a variable named by an expression',
                             'unread', substr($text, $token->pos, $end->pos + strlen($end->text) - $token->pos), '', 0));
        } elseif ($token->is(T_STRING) && $next === '(' && in_array(strtolower($token->text), $wholeCalls, true)
            && !in_array(text($tokens, $i - 1), array('function', '->', '::'), true)) {
            // filter_input_array(INPUT_POST), call_user_func_array(...),
            // call_user_func($f, ...): the request read whole, or a call the
            // check cannot follow to its function.
            $at = $i + 2;
            $first = operand($tokens, $at);
            if (strtolower($token->text) === 'call_user_func' && $first
                && ((count($first) === 1 && $first[0]->is(T_CONSTANT_ENCAPSED_STRING))
                    || $first[0]->is(array(T_FUNCTION, T_FN, T_STATIC)))) {
                continue;  // the function it names, or one written in place, is read as it stands
            }
            for ($depth = 0; $at < count($tokens); ++$at) {
                $t = $tokens[$at]->text;
                $depth += ($t === '(') - ($t === ')');
                if ($depth < 0) {
                    break;
                }
            }
            $end = $tokens[min($at, count($tokens) - 1)];
            row($file, array('read', $token->pos, $token->line, 'request', 'any', 'a call the check cannot follow',
                             'unread', substr($text, $token->pos, $end->pos + strlen($end->text) - $token->pos), '', 0));
        } elseif ($token->is(T_VARIABLE) && $next === '(') {
            // $f('x'), $r->$m('x'), K::$m('x'): a function called by what is
            // not its name.
            $at = $i + 1;
            for ($depth = 0; $at < count($tokens); ++$at) {
                $t = $tokens[$at]->text;
                $depth += ($t === '(') - ($t === ')');
                if ($depth === 0) {
                    break;
                }
            }
            $start = in_array(text($tokens, $i - 1), array('->', '?->', '::'), true) && $i >= 2 ? $i - 2 : $i;
            $end = $tokens[min($at, count($tokens) - 1)];
            row($file, array('read', $tokens[$start]->pos, $tokens[$start]->line, 'request', 'any',
                             'a call the check cannot follow', 'unread',
                             substr($text, $tokens[$start]->pos, $end->pos + strlen($end->text) - $tokens[$start]->pos), '', 0));
        } elseif ($token->is(T_VARIABLE) && $token->text === '$GLOBALS' && $next === '[') {
            // $GLOBALS['_GET'][...], $GLOBALS[$source][...]: the array it names.
            $at = $i + 2;
            $source = operand($tokens, $at);
            $named = count($source) === 1 && $source[0]->is(T_CONSTANT_ENCAPSED_STRING) ? '$' . literal($source[0]) : '?';
            if ($named !== '?' && !isset($arrays[$named])) {
                continue;
            }
            list($kind, $from) = $named === '?' ? array('request', 'any') : $arrays[$named];
            if (text($tokens, $at + 1) === '[') {
                $at += 2;
                read($file, operand($tokens, $at), $kind, $from, '');
            } elseif (!walked($tokens, $i) && !nameless($tokens, $i, $at)) {
                whole($file, $tokens, $i, $kind, $from);
            }
        } elseif ($token->is(T_VARIABLE) && (isset($arrays[$token->text]) || isset($aliases[$token->text]))) {
            list($kind, $from) = $arrays[$token->text] ?? $aliases[$token->text];
            $by = text($tokens, $i - 1) === '&' ? $i - 2 : $i - 1;
            if ($next === '[') {
                $at = $i + 2;
                read($file, operand($tokens, $at), $kind, $from, '');
            } elseif ($next === ';' && text($tokens, $by) === '=' && isset($tokens[$by - 1])
                && $tokens[$by - 1]->is(T_VARIABLE)) {
                // $r = $HTTP_POST_VARS; $r = &$HTTP_POST_VARS;
                $aliases[$tokens[$by - 1]->text] = array($kind, $from);
            } elseif (!isset($keyed[$token->pos]) && !walked($tokens, $i) && !nameless($tokens, $i, $i)) {
                whole($file, $tokens, $i, $kind, $from);
            }
        } elseif ($token->is(T_FOREACH) && $next === '(') {
            // foreach ($HTTP_POST_VARS as $name => ...), foreach ($GLOBALS[$source] as ...).
            $array = text($tokens, $i + 2);
            if (!isset($arrays[$array]) && $array !== '$GLOBALS') {
                continue;
            }
            $kind = $array === '$GLOBALS' ? 'request' : $arrays[$array][0];
            for ($at = $i + 2; $at < count($tokens) && !$tokens[$at]->is(T_AS); ++$at);
            if (isset($tokens[$at + 1]) && $tokens[$at + 1]->is(T_VARIABLE) && text($tokens, $at + 2) === '=>') {
                row($file, array('walk', $tokens[$at + 1]->pos, $tokens[$at + 1]->line, $kind, $tokens[$at + 1]->text));
                compared($file, $tokens, 0, $tokens[$at + 1]->text, $kind);
            }
        } elseif ($token->is(T_STRING) && $next === '(' && !in_array(text($tokens, $i - 1), array('function', '->', '::'), true)) {
            $name = strtolower($token->text);
            if ($name === 'array_key_exists' || $name === 'key_exists') {
                // array_key_exists('x', $HTTP_POST_VARS): a read of 'x'.
                $at = $i + 2;
                $key = operand($tokens, $at);
                $array = text($tokens, $at) === ',' ? $tokens[$at + 1] : null;
                $known = $array && (isset($arrays[$array->text]) || isset($aliases[$array->text]));
                if ($known && text($tokens, $at + 2) === ')') {
                    list($kind, $from) = $arrays[$array->text] ?? $aliases[$array->text];
                    read($file, $key, $kind, $from, $name . '()');
                    $keyed[$array->pos] = true;
                }
                continue;
            }
            if ($name === 'parse_str') {
                $at = $i + 2;
                operand($tokens, $at);
                if (text($tokens, $at) === ',' && $tokens[$at + 1]->is(T_VARIABLE)) {
                    $aliases[$tokens[$at + 1]->text] = array('request', 'query');
                    $keyed[$tokens[$at + 1]->pos] = true;
                }
                continue;
            }
            if ($name === 'header') {
                // header('Location: page.php...'): the address a redirect
                // names, as its literals joined write it ('Location: ' .
                // 'page.php' alike; "\x01" where more is joined to them).
                $at = $i + 2;
                $value = operand($tokens, $at);
                if ($value && $value[0]->is(T_CONSTANT_ENCAPSED_STRING)) {
                    $written = literal($value[0]);
                    $next = 1;
                    while (joins($value, $next) && isset($value[$next + 1]) && $value[$next + 1]->is(T_CONSTANT_ENCAPSED_STRING)) {
                        $written .= literal($value[$next + 1]);
                        $next += 2;
                    }
                    if (preg_match('/^\s*Location\s*:\s*(.*)$/is', $written, $location)) {
                        row($file, array('redirect', $token->line, $location[1] . (count($value) > $next ? "\x01" : '')));
                    }
                }
                continue;
            }
            if (!isset($calls[$name]) && $name !== 'session_register') {
                continue;
            }
            $at = $i + 2;
            $arguments = array();
            while ($at < count($tokens) && $tokens[$at]->text !== ')') {
                $arguments[] = operand($tokens, $at);
                if (text($tokens, $at) === ',') {
                    ++$at;
                }
            }
            if ($name === 'session_register') {
                foreach ($arguments as $argument) {
                    read($file, $argument, 'session', 'any', 'session_register()');
                }
                continue;
            }
            $which = $calls[$name];
            if (count($arguments) <= $which) {
                continue;  // session_name() asks the name; it names none
            }
            list($kind, $from) = array('cookie', 'any');
            if ($which === 1) {
                $source = $arguments[0][0]->text ?? '';
                if (!isset($sources[$source])) {
                    continue;
                }
                list($kind, $from) = $sources[$source];
            }
            read($file, $arguments[$which], $kind, $from, $name . '()');
        }
    }
}
