// The save of the cursor actions: the byte `inicializada`, then, only when it is set, the action's
// own fields in their order (4 bytes a word, 1 a byte); loading clears the fields first and a save
// read short fails.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Juego/Ordenes/AccionCursorAcuchilla.h"
#include "Juego/Ordenes/AccionCursorCamina.h"
#include "Juego/Ordenes/AccionCursorCogeBicho.h"
#include "Juego/Ordenes/AccionCursorConduceAPunto.h"
#include "Juego/Ordenes/AccionCursorDisparaPistola.h"
#include "Juego/Ordenes/AccionCursorUsaObjeto.h"
#include "Juego/Ordenes/AccionCursorVeteAPunto.h"
#include "Juego/Ordenes/AccionCursorVistaPaso.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "comun/GrabaEnMemoria.h"

namespace {

template <class C>
std::unique_ptr<AccionCursor> Nueva(int32_t indice)
{
    auto accion = std::make_unique<C>();
    EXPECT_EQ(accion->InicializaFila(FilasAccionesCursor[indice].parametros), 0);
    return accion;
}

TEST(AccionesCursorGuardado, CadaAccionGuardaSusCamposEnOrdenYLosRecupera)
{
    const struct {
        const char* clase;
        std::function<std::unique_ptr<AccionCursor>()> crea;
        std::function<std::unique_ptr<AccionCursor>()> vacia;
        std::vector<uint8_t> bytes;
    } casos[] = {
        {"walking",
         [] { return Nueva<AccionCursorCamina>(34); },
         [] { return std::make_unique<AccionCursorCamina>(); },
         {1, 1, 0, 0, 0}},
        {"using",
         [] { return Nueva<AccionCursorUsaObjeto>(35); },
         [] { return std::make_unique<AccionCursorUsaObjeto>(); },
         {1, 1, 0, 0, 0}},
        {"going to a point",
         [] { return Nueva<AccionCursorVeteAPunto>(1); },
         [] { return std::make_unique<AccionCursorVeteAPunto>(); },
         {1}},
        {"passage view",
         [] { return Nueva<AccionCursorVistaPaso>(11); },
         [] { return std::make_unique<AccionCursorVistaPaso>(); },
         {1}},
        {"driving",
         [] { return Nueva<AccionCursorConduceAPunto>(12); },
         [] { return std::make_unique<AccionCursorConduceAPunto>(); },
         {1, 13, 0, 0, 0, 28, 0, 0, 0, 29, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"taking",
         [] { return Nueva<AccionCursorCogeBicho>(15); },
         [] { return std::make_unique<AccionCursorCogeBicho>(); },
         {1, 15, 0, 0, 0, 16, 0, 0, 0, 20, 0, 0, 0, 44, 0, 0, 0}},
        {"the knife",
         [] { return Nueva<AccionCursorAcuchilla>(10); },
         [] { return std::make_unique<AccionCursorAcuchilla>(); },
         {1, 4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 20, 0, 0, 0, 19, 0, 0, 0, 21, 0, 0, 0, 0}},
        {"the pistol",
         [] { return Nueva<AccionCursorDisparaPistola>(6); },
         [] { return std::make_unique<AccionCursorDisparaPistola>(); },
         {1, 165, 0, 0, 0, 164, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0}},
    };
    for (const auto& c : casos) {
        std::unique_ptr<AccionCursor> accion = c.crea();
        const std::vector<uint8_t> bytes =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return accion->Serializa(d, f); });
        EXPECT_EQ(bytes, c.bytes) << c.clase;

        std::unique_ptr<AccionCursor> leida = c.vacia();
        bool todo = false;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida->Serializa(d, f); }, bytes, &todo),
                  0)
            << c.clase;
        EXPECT_TRUE(todo) << c.clase;
        EXPECT_TRUE(leida->IsInicializada()) << c.clase;
        EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida->Serializa(d, f); }), bytes)
            << c.clase;

        if (bytes.size() > 1) {
            const std::vector<uint8_t> corto(bytes.begin(), bytes.end() - 1);
            std::unique_ptr<AccionCursor> otra = c.vacia();
            EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otra->Serializa(d, f); }, corto), 1)
                << c.clase << ": a save read short";
        }
        // An action saved before its initialisation keeps only the cleared byte.
        std::unique_ptr<AccionCursor> sinIniciar = c.vacia();
        EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return sinIniciar->Serializa(d, f); }),
                  std::vector<uint8_t>{0})
            << c.clase;
    }
}

TEST(AccionesCursorGuardado, LasFilasDeLaTablaHacenSusAcciones)
{
    struct Tabla {
        Tabla() { EXPECT_EQ(CreaAccionesCursor(), 0); }
        ~Tabla() { LiberaAccionesCursor(); }
    } tabla;
    for (int32_t indice : {1, 2, 6, 10, 11, 12, 13, 15, 34, 35}) {
        AccionCursor* accion = GetAccionCursor(indice);
        ASSERT_NE(accion, nullptr) << indice;
        EXPECT_TRUE(accion->IsInicializada()) << indice;
    }
    EXPECT_EQ(GetAccionCursor(12)->GetCursor(PuntoCursor{}, nullptr), 13) << "the drive row's cursor";
}

}  // namespace
