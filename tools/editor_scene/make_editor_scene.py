#!/usr/bin/env python3
"""Writes assets/Scenes/Editor.json, the level editor's scene.

The stage is the play scene's: the camera (node and pose), the table, the level anchors (level
area, box stack, food slider, tray, hint parent) and the put-in panel's settings are read from
assets/Scenes/Main.json, so a test-play lays a level out exactly as the game does. Run this
again after the play scene's stage changes (a test compares the two scenes).

The palette offers every box and every food that the shipped levels use, each button holding a
sample level object whose record is the first one found in the levels (model id, scale, slot
shape, height); foods are put on the hot-dog wrapper, whose one row of two slots the editor lays
them out on.
Run it after the shipped levels change.
"""
import copy
import glob
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LAYOUT_DISH = 3  # the hot-dog wrapper: one row of two
GREEN = [0.35, 0.8, 0.35, 1]
WHITE = [1, 1, 1, 1]


def vec(text):
    return [float(v) for v in text.split('|')]


def read_records():
    boxes, foods = {}, {}
    for path in sorted(glob.glob(os.path.join(ROOT, 'assets', 'Data', 'Level*.txt'))):
        for piece in open(path, encoding='utf-8').read().split('$'):
            f = piece.strip().split(',')
            if len(f) < 17:
                continue
            kind, index = int(f[1]), int(f[2])
            if f[7] != '0':
                continue  # fixed foods are part of a box's picture
            record = {'type': kind, 'index': index, 'scale': vec(f[4]), 'putInType': int(f[9]),
                      'Height': int(f[10]), 'putinAnglepos': vec(f[12]), 'boxBuckleIndex': int(f[13])}
            if kind == 0:
                boxes.setdefault(index, record)
            elif kind == 1 and f[0] == '0':
                record['dishindex'] = LAYOUT_DISH
                foods.setdefault(index, record)
    return [boxes[k] for k in sorted(boxes)], [foods[k] for k in sorted(foods)]


# What the editor takes over from the play scene's level controller.
ANCHORS = ('gameArea', 'boxPoint', 'foodslider', 'foodTray', 'greenTips')
CAMERA_POSES = ('gamecamera_init_pos', 'gamecamera_init_euler', 'gamecamera_target_pos', 'gamecamera_target_euler')


def find_node(node, name):
    if node.get('name') == name:
        return node
    for child in node.get('children', []):
        found = find_node(child, name)
        if found:
            return found
    return None


def component(node, kind):
    return next(c for c in node.get('components', []) if c.get('type') == kind)


def play_stage():
    """The play scene's camera, table, level anchors, camera poses and put-in panel settings."""
    scene = json.load(open(os.path.join(ROOT, 'assets', 'Scenes', 'Main.json'), encoding='utf-8'))
    game = find_node(scene, 'UIGame')
    controller = component(game, 'UIGame')
    camera = copy.deepcopy(find_node(scene, controller['GameCamera']))
    camera['name'] = 'Main Camera'
    anchors = []
    for name in ANCHORS:
        node = copy.deepcopy(find_node(game, name))
        node.pop('components', None)
        node.pop('children', None)
        anchors.append(node)
    panel = find_node(scene, 'PutInModeDragPanel')
    return {'camera': camera, 'table': copy.deepcopy(find_node(scene, 'Table')), 'anchors': anchors,
            'poses': {k: controller[k] for k in CAMERA_POSES},
            'panel': copy.deepcopy(panel['components'])}


def rect(pos, size, anchor=(0.5, 0.5)):
    return {'anchorMin': list(anchor), 'anchorMax': list(anchor), 'anchoredPosition': list(pos), 'size': list(size)}


def label(text, size=34):
    return {'name': 'label', 'layer': 'UI', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'size': [0, 0]},
            'components': [{'type': 'Text', 'text': text, 'fontSize': size, 'alignment': 4,
                            'color': [0.2, 0.15, 0.1, 1], 'raycastTarget': False}]}


def button(name, text, pos, size, anchor=(0.5, 1), color=WHITE, extra=None):
    node = {'name': name, 'layer': 'UI', 'rect': rect(pos, size, anchor),
            'components': [{'type': 'Image', 'sprite': 'Image/UI/white', 'color': color}, {'type': 'Button'}],
            'children': [label(text)]}
    if extra:
        node['children'].append(extra)
    return node


def model_names(table):
    """Model id -> model name, from the compiled table's source (game/tables/data/<table>.inc)."""
    path = os.path.join(ROOT, 'game', 'tables', 'data', table + '.inc')
    return {int(m.group(1)): m.group(2)
            for m in re.finditer(r'^\{(\d+), "([^"]+)"', open(path, encoding='utf-8').read(), re.M)}


def model_label(names, model_id):
    """A palette button's text: the model's name as the tables spell it (a blank for each run of
    underscores, so that it wraps) and its id."""
    return '%s (%d)' % (re.sub('_+', ' ', names[model_id]), model_id)


def palette_button(name, text, i, extra):
    """Button i of a palette grid, three a row, with its model's name in small wrapping type."""
    col, row = i % 3, i // 3
    b = button(name, text, (-110 + col * 110, -40 - row * 70), (106, 66), anchor=(0.5, 1), extra=extra)
    b['children'][0]['components'][0].update({'fontSize': 17, 'verticalOverflow': 1})
    b['children'][0]['rect'] = {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'size': [-6, -4]}
    return b


def sample(record):
    return {'name': 'sample', 'active': False, 'components': [{'type': 'ObjItems', 'data': record}]}


def palette_list(name, content, records, prefix):
    names = model_names('box_config' if prefix == 'box' else 'food_config')
    buttons = [palette_button('%s%d' % (prefix, i), model_label(names, r['index']), i, sample(r))
               for i, r in enumerate(records)]
    return {'name': name, 'layer': 'UI', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'anchoredPosition': [0, -70],
                                                  'size': [0, -70]},
            'children': [{'name': content, 'layer': 'UI',
                          'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'size': [0, 0]},
                          'children': buttons}]}, len(buttons)


def level_field(text_path):
    """The level number's input field, between the level arrows; both editors' top bars hold one."""
    return {'name': 'txtLevel', 'layer': 'UI', 'rect': rect((-330, -140), (140, 80), (0.5, 1)),
            'components': [{'type': 'Image', 'sprite': 'Image/UI/white', 'color': WHITE},
                           {'type': 'InputField', 'textComponent': text_path, 'contentType': 2}],
            'children': [{'name': 'Text', 'layer': 'UI',
                          'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'size': [0, 0]},
                          'components': [{'type': 'Text', 'text': '1', 'fontSize': 40, 'alignment': 4,
                                          'color': [0.2, 0.15, 0.1, 1], 'raycastTarget': False}]}]}


def object_palette(box_list, item_list):
    """The ObjCreate panel: the boxes and foods tabs over their two lists."""
    return {'name': 'ObjCreate', 'layer': 'UI',
            'rect': {'anchorMin': [1, 0.4], 'anchorMax': [1, 0.92], 'anchoredPosition': [-180, 0],
                     'size': [360, 0]},
            'components': [{'type': 'Image', 'sprite': 'Image/UI/white', 'color': [1, 1, 1, 0.35]}],
            'children': [button('btnbox', 'Boxes', (-90, -35), (170, 64), color=GREEN),
                         button('btnobjitem', 'Foods', (90, -35), (170, 64)), box_list, item_list]}


def main():
    boxes, foods = read_records()
    stage = play_stage()
    box_list, nbox = palette_list('boxobjs', 'boxContent', boxes, 'box')
    item_list, nitem = palette_list('itemobjs', 'itemContent', foods, 'item')
    item_list['active'] = False
    ui = 'UIRoot/MainCanvas/'
    pal = ui + 'ObjCreate/'
    editor = {
        'type': 'GameEditor2',
        'gameArea': 'GameEditor2/gameArea', 'boxPoint': 'GameEditor2/boxPoint',
        'foodslider': 'GameEditor2/foodslider', 'foodTray': 'GameEditor2/foodTray',
        'greenTips': 'GameEditor2/greenTips', 'ObjCreate': pal[:-1],
        'btnbox': pal + 'btnbox', 'btnobjitem': pal + 'btnobjitem',
        'boxobjs': pal + 'boxobjs', 'boxContent': pal + 'boxobjs/boxContent',
        'itemobjs': pal + 'itemobjs', 'itemContent': pal + 'itemobjs/itemContent',
        'btnBox_image': pal + 'btnbox', 'btnitem_image': pal + 'btnobjitem',
        'btnSave': ui + 'TopBar/btnSave', 'txtLevel': ui + 'TopBar/txtLevel',
        'btnLevelLeft': ui + 'TopBar/btnLevelLeft', 'btnLevelRight': ui + 'TopBar/btnLevelRight',
        'btnEditor': ui + 'TopBar/btnEditor', 'btnPlay': ui + 'TopBar/btnPlay',
        'btnEditor_image': ui + 'TopBar/btnEditor', 'btnPlay_image': ui + 'TopBar/btnPlay',
        'putInModeDragPanel': ui + 'PutInModeDragPanel', 'deletePanel': ui + 'DeletePanel',
        'btnClick': ui + 'TopBar/btnClick', 'btnDrag': ui + 'TopBar/btnDrag',
        'btnClick_image': ui + 'TopBar/btnClick', 'btnDrag_image': ui + 'TopBar/btnDrag',
        'btnDelete': ui + 'TopBar/btnDelete', 'btnDelete_image': ui + 'TopBar/btnDelete',
        'btnReycleBox': ui + 'btnReycleBox', 'btnReycleCreate': ui + 'TopBar/btnReycleCreate',
        'list_box_Btn': [pal + 'boxobjs/boxContent/box%d' % i for i in range(nbox)],
        'list_box_Objs': [pal + 'boxobjs/boxContent/box%d/sample' % i for i in range(nbox)],
        'list_item_Btn': [pal + 'itemobjs/itemContent/item%d' % i for i in range(nitem)],
        'list_item_Objs': [pal + 'itemobjs/itemContent/item%d/sample' % i for i in range(nitem)],
        'GameCamera': 'Main Camera',
    }
    editor.update(stage['poses'])
    top = [button('btnEditor', 'Edit', (-450, -50), (120, 80), color=GREEN),
           button('btnPlay', 'Play', (-320, -50), (120, 80)),
           button('btnClick', 'Click', (-190, -50), (120, 80), color=GREEN),
           button('btnDrag', 'Drag', (-60, -50), (120, 80)),
           button('btnDelete', 'Delete', (70, -50), (120, 80)),
           button('btnReycleCreate', 'Palette', (200, -50), (120, 80)),
           button('btnSave', 'Save', (330, -50), (120, 80)),
           button('btnLevelLeft', '<', (-450, -140), (80, 80)),
           level_field(ui + 'TopBar/txtLevel/Text'),
           button('btnLevelRight', '>', (-210, -140), (80, 80))]
    palette = object_palette(box_list, item_list)
    full = {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'size': [0, 0]}
    canvas = lambda name, order: [{'type': 'Canvas', 'sortingOrder': order},
                                  {'type': 'CanvasScaler', 'referenceResolution': [1080, 1920],
                                   'matchWidthOrHeight': 1}, {'type': 'GraphicRaycaster'}]
    scene = {
        'name': 'Editor',
        'children': [
            stage['camera'],
            stage['table'],
            {'name': 'GameEditor2', 'components': [editor], 'children': stage['anchors']},
            # A designer's tool: no SDK start-up (its app-open advertisement) and no network
            # watch (its home screen and no-network dialog on a focus change).
            {'name': 'GameManager', 'components': [{'type': 'GameManager'}, {'type': 'UITipsManager'}]},
            {'name': 'AudioMgr', 'prefab': 'Prefabs/AudioMgr'},
            {'name': 'UIRoot', 'layer': 'UI',
             'components': [{'type': 'UIManager', 'mainCanvas': 'UIRoot/MainCanvas', 'PopCanvas': 'UIRoot/PopCanvas',
                             'list_graphicRaycaster': ['UIRoot/MainCanvas', 'UIRoot/PopCanvas']}],
             'children': [
                 {'name': 'MainCanvas', 'layer': 'UI', 'rect': {'size': [1080, 1920]},
                  'components': canvas('MainCanvas', 0),
                  'children': [
                      {'name': 'PutInModeDragPanel', 'layer': 'UI', 'rect': full, 'components': stage['panel']},
                      {'name': 'DeletePanel', 'active': False, 'layer': 'UI', 'rect': full,
                       'components': [{'type': 'Image', 'sprite': 'Image/UI/white', 'color': [1, 0.3, 0.3, 0.08]},
                                      {'type': 'DeletePanel'}]},
                      {'name': 'TopBar', 'layer': 'UI',
                       'rect': {'anchorMin': [0, 1], 'anchorMax': [1, 1], 'anchoredPosition': [0, -95],
                                'size': [0, 190]},
                       'children': top},
                      palette,
                      button('btnReycleBox', 'Recycle', (-140, 160), (220, 90), anchor=(1, 0)),
                  ]},
                 {'name': 'PopCanvas', 'layer': 'UI', 'rect': {'size': [1080, 1920]},
                  'components': canvas('PopCanvas', 10)},
             ]},
        ]}
    out = os.path.join(ROOT, 'assets', 'Scenes', 'Editor.json')
    with open(out, 'w', encoding='utf-8') as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write('\n')
    print('wrote %s: %d boxes, %d foods' % (out, nbox, nitem))


if __name__ == '__main__':
    main()
