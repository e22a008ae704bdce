/* The yardstick of bench/main-road's hot key figure: the least a tint overlay can do on plain xcb. A full-screen
 * override-redirect ARGB window, filled with one RENDER request right after each map, mapped and unmapped in turn by
 * one grabbed key; no input shape, no redrawing on Expose, no checks beyond what it needs to start.
 *
 *   reference-overlay KEYCODE MODIFIERS RED GREEN BLUE ALPHA     (colour and alpha 0..255, not premultiplied)
 *
 * Prints "ready" once the key is grabbed, then runs until it is killed or the display goes. */
#include <stdio.h>
#include <stdlib.h>
#include <xcb/render.h>
#include <xcb/xcb.h>
#include <xcb/xcb_renderutil.h>

static void fail(const char* what)
{
    fprintf(stderr, "reference-overlay: %s\n", what);
    exit(1);
}

static xcb_visualid_t argb_visual(
    xcb_screen_t* screen, xcb_render_pictformat_t format, const xcb_render_query_pict_formats_reply_t* formats)
{
    for (xcb_depth_iterator_t depth = xcb_screen_allowed_depths_iterator(screen); depth.rem; xcb_depth_next(&depth)) {
        if (depth.data->depth != 32)
            continue;
        for (xcb_visualtype_iterator_t visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
             xcb_visualtype_next(&visual)) {
            const xcb_render_pictvisual_t* pict = xcb_render_util_find_visual_format(formats, visual.data->visual_id);
            if (pict && pict->format == format)
                return visual.data->visual_id;
        }
    }
    return XCB_NONE;
}

static uint16_t premultiplied(long component, long alpha)
{
    return (uint16_t)(component * alpha * 65535 / (255 * 255));
}

int main(int argc, char** argv)
{
    if (argc != 7)
        fail("usage: reference-overlay KEYCODE MODIFIERS RED GREEN BLUE ALPHA");
    const xcb_keycode_t keycode = (xcb_keycode_t)atoi(argv[1]);
    const uint16_t modifiers = (uint16_t)atoi(argv[2]);
    const long alpha = atol(argv[6]);
    const xcb_render_color_t color = { premultiplied(atol(argv[3]), alpha), premultiplied(atol(argv[4]), alpha),
        premultiplied(atol(argv[5]), alpha), (uint16_t)(alpha * 65535 / 255) };

    int screen_number = 0;
    xcb_connection_t* connection = xcb_connect(NULL, &screen_number);
    if (xcb_connection_has_error(connection))
        fail("cannot open the display");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen_number; ++i)
        xcb_screen_next(&screens);
    xcb_screen_t* screen = screens.data;

    const xcb_render_query_pict_formats_reply_t* formats = xcb_render_util_query_formats(connection);
    const xcb_render_pictforminfo_t* argb
        = formats ? xcb_render_util_find_standard_format(formats, XCB_PICT_STANDARD_ARGB_32) : NULL;
    const xcb_visualid_t visual = argb ? argb_visual(screen, argb->id, formats) : XCB_NONE;
    if (visual == XCB_NONE)
        fail("no ARGB visual");

    const xcb_colormap_t colormap = xcb_generate_id(connection);
    xcb_create_colormap(connection, XCB_COLORMAP_ALLOC_NONE, colormap, screen->root, visual);
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = { 0, 0, 1, colormap };
    xcb_create_window(connection, 32, window, screen->root, 0, 0, screen->width_in_pixels, screen->height_in_pixels, 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
        XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_COLORMAP, values);
    const xcb_render_picture_t picture = xcb_generate_id(connection);
    xcb_render_create_picture(connection, picture, window, argb->id, 0, NULL);
    const xcb_rectangle_t whole = { 0, 0, screen->width_in_pixels, screen->height_in_pixels };

    xcb_generic_error_t* error = xcb_request_check(connection,
        xcb_grab_key_checked(
            connection, 1, screen->root, modifiers, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    if (error)
        fail("the key is taken");
    printf("ready\n");
    fflush(stdout);

    int mapped = 0;
    xcb_generic_event_t* event;
    while ((event = xcb_wait_for_event(connection))) {
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
            if (mapped) {
                xcb_unmap_window(connection, window);
            } else {
                const uint32_t above = XCB_STACK_MODE_ABOVE;
                xcb_map_window(connection, window);
                xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
                xcb_render_fill_rectangles(connection, XCB_RENDER_PICT_OP_SRC, picture, color, 1, &whole);
            }
            mapped = !mapped;
            xcb_flush(connection);
        }
        free(event);
    }
    return 0;
}
