/*
 * Holds sample text in English and Chinese, each with the fonts, headings and numerals that go
 * with it. Each function builds its Prose on the first call and returns a reference to that same
 * object from then on, so callers share it and need no copy. The curly quotation marks and the
 * Chinese characters stand in the source as they are, so it must be saved and read as UTF-8.
 */
#include "simulator/service/prose.h"

namespace zel::sim {

// A paragraph is one entry made of several string literals, which the language joins with nothing
// between them. A space at a line break must therefore stand inside the quotes, at the end of one
// line or the start of the next. The comma after the last literal is what ends a paragraph;
// without it, two paragraphs would silently become one.
const Prose& englishProse() {
    // A static local is set up once, even if several threads get here first together, and lasts
    // until the program ends. The designated initialisers must keep the order in which Prose
    // declares its members. The numerals begin with one, so index 2 is III, which in place of %1
    // makes Chapter III. There are six of them, so a seventh chapter would have no numeral.
    static const Prose kProse{
        .textFont = "Noto Serif",
        .displayFont = "Noto Serif Display",
        .latin = true,
        .contents = "Contents",
        .chapter = "Chapter %1",
        .numerals = {"I", "II", "III", "IV", "V", "VI"},
        .paragraphs = {
            "Morning came in slowly over the water, as if it had all day. The boats turned on their moorings to "
            "face the tide, a door opened somewhere up the hill, and the smell of bread went down the lane ahead of"
            " the baker’s boy. Nobody in the town would have called it beautiful. They would have said it looked "
            "like staying dry until noon.",

            "She kept a notebook for things that were too small to tell anyone. The first swallow went into it, and"
            " the price of lamp oil, and the afternoon a fox sat down in the middle of the road to think. Years "
            "later she found that she could open it anywhere and have the whole day back, weather and all.",

            "“You will want a coat,” said the old man, without looking up from his rope. There was not a cloud in "
            "the sky. She went back for the coat.",

            "The path climbed between stone walls, lost its nerve in a field of thistles, and found itself again at"
            " a gate that had been mended with a bedstead. From there you could see three parishes and a thin "
            "bright line that might have been the sea. It was the custom to stop and pretend to admire the view "
            "until one’s breath came back.",

            "There is a kind of quiet that belongs only to houses where somebody is reading. The clock takes longer"
            " over each minute. The fire settles, the cat changes chairs, and every so often a page goes over with "
            "a sound like a small wave reaching the top of the sand.",

            "By evening the wind had gone round to the west and brought the rain with it. They carried in the "
            "chairs, the washing and a basket of pears, and then stood in the doorway, a little out of breath, "
            "watching the garden darken and shine. It seemed a pity to light the lamp, so for a long while no one "
            "did.",

            "Letters arrived on Thursdays, when they arrived at all. The postman read the postcards on the way up, "
            "so as to be able to break things gently, and he had been known to add a line of his own where he felt "
            "the sender had been cold.",

            "“Is it far?” the child asked. He considered the question fairly, as he did all questions. “It is "
            "going,” he said. “Coming back, it is hardly any way at all.”",

            "Her grandfather had taught her that most things could be mended if you first sat with them for a "
            "while. He would put the broken clock or kettle on the table, pour two cups of tea, and wait. Sooner or"
            " later, he said, it would get embarrassed and show you where it hurt. She had since tried the method "
            "on people, with much the same success.",

            "At night the stars came down so close to the roofs that the chimneys seemed to be holding them up. One"
            " window after another went dark, until only the last was left, high on the hill, where someone had "
            "promised to stop at the end of the chapter and was now well into the next.",

            "What the map called a river was, for most of the summer, a long conversation among stones. Wagtails "
            "worked the shallows. Under the second arch of the bridge lived a trout of great age and learning, whom"
            " three generations of the same family had failed to catch, and to whom they now lifted their hats.",

            "It was not an adventure, exactly. No one was lost for more than an hour, and the only treasure was a "
            "jar of plums. But they spoke of it all that winter, and each time the hill was a little steeper and "
            "the moon a little more full.",

            "Autumn announced itself in small ways: a ladder left against a tree, a second blanket, the smoke "
            "standing straight up from the cottages at five o’clock. The geese went over in long untidy sentences, "
            "and everybody stopped work to read them.",
        }};
    return kProse;
}

// Chinese is written without spaces between words, so the literals meet without one and may be
// split anywhere, even before a comma. A space added at a join would show in the middle of a
// sentence.
const Prose& chineseProse() {
    // The numeral belongs inside the heading here: index 2 makes 第三章. A caller that serves both
    // languages has to replace %1 and cannot just append the numeral. Both font fields name the
    // same family, while the English text has a separate one for display.
    static const Prose kProse{
        .textFont = "Noto Serif CJK TC",
        .displayFont = "Noto Serif CJK TC",
        .latin = false,
        .contents = "目錄",
        .chapter = "第%1章",
        .numerals = {"一", "二", "三", "四", "五", "六"},
        .paragraphs = {
            "天還沒有全亮，河面上浮著一層薄薄的霧。擺渡的老人解開纜繩，用竹篙輕輕一點，小船便離了岸。遠處的山"
            "只露出半個肩膀，像是還沒有睡醒。他說，這條河他走了四十年，沒有哪一天的水是一樣的。",

            "第三座橋旁有一間茶鋪，門前種著兩棵桂花。過路的人不論認不認識，都可以坐下來喝一碗。老闆娘從不問客"
            "人要去哪裡，只問茶夠不夠熱。等到碗底見了光，該說的話也就差不多說完了。",

            "雨是午後來的，先落在荷葉上，再落在船篷上，最後才落到人的心裡。我們把船停在橋洞底下，看水面開出無"
            "數個小圓圈。誰也沒有說話，卻都覺得這一天沒有白過。",

            "「還有多遠？」孩子問。老人想了想，指著前面的河灣說：「轉過去就到了。」轉過去，又是一個河灣，兩岸"
            "的蘆花白得正好。",

            "山裡的秋天來得很輕。起初只是石階上多了幾片葉子，後來柿子紅了，屋簷下掛起一串一串的玉米。傍晚時分"
            "，炊煙筆直地升上去，和歸巢的鳥在半空中打了個照面，各自回家。",

            "祖母有一本舊簿子，專記不值得告訴別人的小事：燕子哪天回來，井水哪天轉涼，鄰家的貓在哪裡曬太陽。許"
            "多年後我隨手翻開一頁，那一整天便連同天氣一起，回到了眼前。",

            "入夜以後，兩岸的燈一盞一盞地熄了，只剩下月亮還跟著船走。槳聲很慢，像有人在遠處翻書。我躺在船板上"
            "數星星，數到一半就忘了，於是心安理得地從頭再來。",
        }};
    // This list has 7 paragraphs and the English one 13, so an index that suits the English list
    // can lie past the end of this one. Take the bound from the Prose in use.
    return kProse;
}

}  // namespace zel::sim
