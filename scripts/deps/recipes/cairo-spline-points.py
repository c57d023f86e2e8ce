"""Gives cairo 1.16's spline decomposer callbacks of its own type.

cairo hands two-argument line-to functions to the spline decomposer, which calls them
with three (the tangent too). Native calling conventions forgive that; WebAssembly
checks the type of every indirect call and stops. Each such use gets a wrapper of the
decomposer's type. Run in the source tree; a tree that needs no change is left alone.
"""
import re
import sys

WRAP = """static cairo_status_t
{name}_spline_point (void *closure, const cairo_point_t *point, const cairo_slope_t *tangent)
{{
    return {call};
}}

"""

# file, function before which the wrappers go, [(cast text, wrapper name, call)]
SITES = [
    ("src/cairo-path-fill.c", "_cairo_filler_curve_to",
     [("(cairo_spline_add_point_func_t)_cairo_filler_line_to", "_cairo_filler_line_to",
       "_cairo_filler_line_to (closure, point)")]),
    ("src/cairo-path-in-fill.c", "_cairo_in_fill_curve_to",
     [("(cairo_spline_add_point_func_t)_cairo_in_fill_line_to", "_cairo_in_fill_line_to",
       "_cairo_in_fill_line_to (closure, point)")]),
    ("src/cairo-path-stroke-traps.c", "curve_to_dashed",
     [("(cairo_spline_add_point_func_t)line_to_dashed", "line_to_dashed",
       "line_to_dashed (closure, point)")]),
    ("src/cairo-path-stroke.c", "_cairo_stroker_curve_to",
     [("(cairo_spline_add_point_func_t) _cairo_stroker_line_to_dashed",
       "_cairo_stroker_line_to_dashed", "_cairo_stroker_line_to_dashed (closure, point)"),
      ("(cairo_spline_add_point_func_t) _cairo_stroker_line_to", "_cairo_stroker_line_to",
       "_cairo_stroker_line_to (closure, point)")]),
]

for path, before, uses in SITES:
    text = open(path).read()
    wrappers = ""
    for cast, name, call in uses:
        if cast not in text:
            continue
        text = text.replace(cast, name + "_spline_point")
        wrappers += WRAP.format(name=name, call=call)
    if wrappers:
        text, n = re.subn(r"static cairo_status_t\n" + before + r" \(", lambda m: wrappers + m.group(0), text, count=1)
        if n != 1:
            sys.exit(f"{path}: no {before} to put the wrappers before")
    open(path, "w").write(text)

# The flattener hands the caller's line-to, with the caller's closure, to the decomposer.
path = "src/cairo-path-fixed.c"
text = open(path).read()
old = "(cairo_spline_add_point_func_t)cpf->line_to,\n\t\t\t      cpf->closure,"
if old in text:
    text = text.replace(old, "_cpf_spline_point,\n\t\t\t      cpf,")
    text = text.replace("static cairo_status_t\n_cpf_curve_to (", WRAP.format(
        name="_cpf", call="((cpf_t *) closure)->line_to (((cpf_t *) closure)->closure, point)")
        + "static cairo_status_t\n_cpf_curve_to (", 1)
    open(path, "w").write(text)
