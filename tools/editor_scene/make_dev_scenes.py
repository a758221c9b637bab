#!/usr/bin/env python3
"""Writes the developer scenes that hold the side components of level authoring:

- assets/Scenes/RetiredEditor.json: the first-generation level editor (GameEditor) with its
  palette of box and food models, its switches and its own toast screen;
- assets/Scenes/Scaffolding.json: one of each scaffolding component on a small set-up that
  shows what it does: slot cells to reorder, rename, lay out and copy, a collider to fit, two
  overlapping sprites, a colour swatch, a wandering button and a debug-ray panel.

Open them with `lunchbox --scene Scenes/RetiredEditor` or `--scene Scenes/Scaffolding`. The
palette follows the level editor's (make_editor_scene.py); run this after that one.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_editor_scene as editor_scene  # noqa: E402

ROOT = editor_scene.ROOT
GREEN = editor_scene.GREEN
GREY = [0.6, 0.6, 0.6, 1]
FULL = {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'size': [0, 0]}
HINT_SPHERE = 'Prefabs/Model/Other/greenTipsSphere'
CELL_SCALE = [0.05, 0.05, 0.05]  # the hint sphere model is five units across


def canvas_components(order):
    return [{'type': 'Canvas', 'sortingOrder': order},
            {'type': 'CanvasScaler', 'referenceResolution': [1080, 1920], 'matchWidthOrHeight': 1},
            {'type': 'GraphicRaycaster'}]


def camera(position, rotation):
    return {'name': 'Main Camera', 'tag': 'MainCamera',
            'transform': {'position': position, 'rotation': rotation},
            'components': [{'type': 'Camera', 'fieldOfView': 60, 'backgroundColor': [0.85, 0.9, 0.95, 1]}]}


def ui_root(children):
    return {'name': 'UIRoot', 'layer': 'UI',
            'children': [{'name': 'MainCanvas', 'layer': 'UI', 'rect': {'size': [1080, 1920]},
                          'components': canvas_components(0), 'children': children}]}


# The retired editor ------------------------------------------------------------------------

def model_palette(name, content, ids, names, folder, prefix):
    """A palette list whose buttons each hold a sample model: the editor copies the sample."""
    buttons = [editor_scene.palette_button('%s%d' % (prefix, i), editor_scene.model_label(names, model_id), i,
                                           {'name': 'sample', 'prefab': folder + names[model_id], 'active': False})
               for i, model_id in enumerate(ids)]
    node = {'name': name, 'layer': 'UI',
            'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'anchoredPosition': [0, -70], 'size': [0, -70]},
            'children': [{'name': content, 'layer': 'UI', 'rect': FULL, 'children': buttons}]}
    return node, len(buttons)


def retired_editor():
    boxes, foods = editor_scene.read_records()
    box_list, nbox = model_palette('boxitems', 'boxContent', [r['index'] for r in boxes], editor_scene.model_names('box_config'),
                                   'Prefabs/Model/Box/', 'box')
    item_list, nitem = model_palette('objitems', 'objitemsContent', [r['index'] for r in foods],
                                     editor_scene.model_names('food_config'), 'Prefabs/Model/Food/', 'food')
    item_list['active'] = False
    ui = 'UIRoot/MainCanvas/'
    pal = ui + 'ObjCreate/'
    top = ui + 'TopBar/'
    editor = {
        'type': 'GameEditor',
        'uiTips': ui + 'UITips', 'game': 'GameEditor/game', 'ObjCreate': pal[:-1],
        'btnbox': pal + 'btnbox', 'btnobjitem': pal + 'btnobjitem',
        'boxitems': pal + 'boxitems', 'boxContent': pal + 'boxitems/boxContent',
        'objitems': pal + 'objitems', 'objitemsContent': pal + 'objitems/objitemsContent',
        'btnBox_image': pal + 'btnbox', 'btnObjitem_image': pal + 'btnobjitem',
        'btnSave': top + 'btnSave', 'btnDelete': top + 'btnDelete', 'imgDelete': top + 'btnDelete',
        'btnNormal': top + 'btnNormal', 'imgNormal': top + 'btnNormal',
        'btnFinish': top + 'btnFinish', 'imgFinish': top + 'btnFinish',
        'txtLevel': top + 'txtLevel', 'btnLevelLeft': top + 'btnLevelLeft', 'btnLevelRight': top + 'btnLevelRight',
        'list_box_Btn': [pal + 'boxitems/boxContent/box%d' % i for i in range(nbox)],
        'list_box_ObjItems': [pal + 'boxitems/boxContent/box%d/sample' % i for i in range(nbox)],
        'list_objItem_Btn': [pal + 'objitems/objitemsContent/food%d' % i for i in range(nitem)],
        'list_objItem_ObjItems': [pal + 'objitems/objitemsContent/food%d/sample' % i for i in range(nitem)],
    }
    button = editor_scene.button
    bar = [button('btnNormal', 'Normal', (-440, -50), (140, 80), color=GREEN),
           button('btnFinish', 'Finish', (-290, -50), (140, 80)),
           button('btnDelete', 'Delete', (-140, -50), (140, 80), color=GREY),
           button('btnSave', 'Save', (330, -50), (120, 80)),
           button('btnLevelLeft', '<', (-450, -140), (80, 80)),
           editor_scene.level_field(top + 'txtLevel/Text'),
           button('btnLevelRight', '>', (-210, -140), (80, 80))]
    palette = editor_scene.object_palette(box_list, item_list)
    scene = {
        'name': 'RetiredEditor',
        'children': [
            camera([0, 9, -7], [50, 0, 0]),
            {'name': 'GameEditor', 'components': [editor], 'children': [{'name': 'game'}]},
            ui_root([{'name': 'TopBar', 'layer': 'UI',
                      'rect': {'anchorMin': [0, 1], 'anchorMax': [1, 1], 'anchoredPosition': [0, -95],
                               'size': [0, 190]},
                      'children': bar},
                     palette,
                     {'name': 'UITips', 'prefab': 'Prefabs/UI/UITips', 'active': False}]),
        ]}
    return scene, '%d boxes, %d foods' % (nbox, nitem)


# The scaffolding -----------------------------------------------------------------------------

def cell(name, position, scale=CELL_SCALE, active=True):
    node = {'name': name, 'prefab': HINT_SPHERE, 'transform': {'position': position, 'scale': scale}}
    if not active:
        node['active'] = False
    return node


def square_sprite(name, position, colour):
    # The white sprite is 8 pixels (0.08 units) across: scaled to one unit, with its collider.
    half = 0.04
    return {'name': name, 'transform': {'position': position, 'scale': [12.5, 12.5, 1]},
            'components': [{'type': 'SpriteRenderer', 'sprite': 'Image/UI/white', 'color': colour},
                           {'type': 'PolygonCollider2D',
                            'points': [[-half, -half], [half, -half], [half, half], [-half, half]]}]}


def scaffolding():
    reorder = {'name': 'TransposeChildTrsSort', 'transform': {'position': [-1.6, 0, 3]},
               'components': [{'type': 'TransposeChildTrsSort'}],
               'children': [cell(n, [x, 0, 0]) for n, x in (('A', -0.3), ('B', 0), ('C', 0.3))]}
    columns = {'name': 'Test6', 'transform': {'position': [-0.6, 0, 3]},
               'components': [{'type': 'Test6', 'row': 2, 'distance': 0.33}],
               'children': [cell('Cell%d' % k, [0, 0, 0.2 * k]) for k in range(5)]}
    copy = {'name': 'Test4', 'transform': {'position': [0.6, 0, 3]},
            'components': [{'type': 'Test4'}],
            'children': [{'name': 'pointParent',
                          'children': [cell('Cell0', [0, 0, 0]), cell('Cell1', [0.4, 0, 0], [0.08, 0.08, 0.08]),
                                       cell('Cell2', [0, 0, -0.4], active=False)]},
                         {'name': 'tempPointParent', 'transform': {'position': [0, 0, -1]},
                          'children': [cell('Cell%d' % k, [0, 0, 0]) for k in range(3)]}]}
    fit = {'name': 'Test3', 'transform': {'position': [1.2, 0, 1]},
           'components': [{'type': 'BoxCollider'}, {'type': 'Test3'}],
           'children': [{'name': 'food', 'prefab': 'Prefabs/Model/Food/Onigiri_01'}]}
    sprites = {'name': 'Test2', 'transform': {'position': [0, 2, 4]},
               'components': [{'type': 'Test2', 'sp1': 'Test2/sprite1', 'sp2': 'Test2/sprite2',
                               'sprite1': 'Test2/sprite1', 'sprite2': 'Test2/sprite2'}],
               'children': [square_sprite('sprite1', [-0.2, 0, 0], [1, 0.6, 0.2, 1]),
                            square_sprite('sprite2', [0.2, 0, 0], [0.2, 0.6, 1, 0.8])]}
    ui = 'UIRoot/MainCanvas/'
    ray = {'name': 'TestRay', 'layer': 'UI', 'rect': FULL,
           'components': [{'type': 'Image', 'sprite': 'Image/UI/white', 'color': [1, 1, 1, 0]}, {'type': 'TestRay'}]}
    swatch = {'name': 'Test', 'layer': 'UI', 'rect': editor_scene.rect((140, -140), (200, 200), (0, 1)),
              # A disc: once key 4 sets the alpha test, the clear corners no longer take the pointer.
              'components': [{'type': 'Image', 'sprite': 'Image/UI/circle', 'color': [0.9, 0.4, 0.2, 1]},
                             {'type': 'Test', 'image': ui + 'Test'}]}
    wander = {'name': 'Test5', 'layer': 'UI', 'rect': editor_scene.rect((0, 300), (800, 400), (0.5, 0)),
              'components': [{'type': 'Image', 'sprite': 'Image/UI/white', 'color': [1, 1, 1, 0.25]},
                             {'type': 'Test5', 'button': ui + 'Test5/btnWander'}],
              'children': [editor_scene.button('btnWander', 'Catch me', (0, 0), (180, 80), anchor=(0.5, 0.5))]}
    scene = {'name': 'Scaffolding',
             'children': [camera([0, 5, -5], [40, 0, 0]), reorder, columns, copy, fit, sprites,
                          ui_root([ray, swatch, wander])]}
    return scene, 'eight components'


def write(name, scene, what):
    out = os.path.join(ROOT, 'assets', 'Scenes', name + '.json')
    with open(out, 'w', encoding='utf-8') as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write('\n')
    print('wrote %s: %s' % (out, what))


def main():
    write('RetiredEditor', *retired_editor())
    write('Scaffolding', *scaffolding())


if __name__ == '__main__':
    main()
