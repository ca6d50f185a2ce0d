// What the player's cursor actions make of a scripted soldier, as his behaviour publishes himself:
// the action mask a state writes is the mask of what may be done to him (knife, pistol, neck,
// knock-out, a distraction while he holds his post), never a use the context action would offer,
// and a fallen soldier is a body whose items may be searched.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "MundoSoldadoPrueba.h"

namespace {

constexpr const char* SOLDADO = ".ANIMACION AleFus.ani .DISPARADOR [ ] .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]";

// Indices of the cursor-action table.
constexpr int32_t CONTEXTUAL = 3, PISTOLA = 6, CUCHILLO = 10, DISTRAE = 19, EXAMINA = 22, CUELLO = 54, GOLPEA = 57;

// The inventory may be opened (the examine action asks before searching a body).
class InventarioAbierto : public ServiciosAccionesCursor {
public:
    bool PuedeAbrirInventario(const Bicho*) override { return true; }
};

class CursorSobreSoldadoTest : public prueba_ia::MundoSoldado {
protected:
    CursorSobreSoldadoTest()
    {
        anteriores = &GetServiciosAccionesCursor();
        PonServiciosAccionesCursor(&servicios);
        comando.SetNombre("Comando");
        comando.SetParametrosPersonaje(&parametrosComando);
        comando.SetEstadoFisico(1);
        comando.SetEscenario(0);
        comando.PonPosicion({60.0f, 200.0f, 0.0f});
        comando.SetPoligono(escenas.Suelo(0));
        comando.SetMochila(comando.CreaMochila(6, 6, 0));
        // Armed, and able to use every kind of thing: a use published in the wrong word shows.
        *parametrosComando.GetPalabraCapacidad(PALABRA_HABILIDADES) = HABILIDAD_ARMADO;
        *parametrosComando.GetPalabraCapacidad(PALABRA_HABILIDADES_USO) = 0xFFFFFFFFu;
    }
    ~CursorSobreSoldadoTest() override
    {
        comando.SetParametrosPersonaje(nullptr);
        GetRelacionesBichos().Vacia();
        PonServiciosAccionesCursor(anteriores);
    }
    bool Ofrece(int32_t indice) { return GetAccionCursor(indice)->IsValidoSobreBicho(&soldado, &comando); }

    InventarioAbierto servicios;
    ServiciosAccionesCursor* anteriores = nullptr;
    ParametrosPersonaje parametrosComando;
    Bicho comando;
};

TEST_F(CursorSobreSoldadoTest, TheSoldiersStateDecidesWhatTheCommandoIsOffered)
{
    struct Caso {
        const char* caso;
        void (*pon)(ComporAlemanScript&, Bicho&);
        bool contextual, pistola, cuchillo, cuello, golpea, examina, distrae;
    } casos[] = {
        {"standing at his post", [](ComporAlemanScript& s, Bicho&) { s.QuedaQuieto(); }, false, true, true, true, true,
         false, true},
        // Dead as his health marks him, then fallen.
        {"fallen dead",
         [](ComporAlemanScript& s, Bicho& b) {
             b.PonEstado(PALABRA_ENTIDAD, 0x1);
             s.Cae();
         },
         false, false, false, false, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh soldier: nothing published by the case before.
        soldado.SetEstado(PALABRA_COMPOR_1, 0);
        soldado.SetEstado(PALABRA_COMPOR_2, 0);
        ComporAlemanScript& s = CreaSoldado(SOLDADO);
        c.pon(s, soldado);
        EXPECT_EQ(Ofrece(CONTEXTUAL), c.contextual) << "no use of the context action on a soldier";
        EXPECT_EQ(Ofrece(PISTOLA), c.pistola);
        EXPECT_EQ(Ofrece(CUCHILLO), c.cuchillo);
        EXPECT_EQ(Ofrece(CUELLO), c.cuello);
        EXPECT_EQ(Ofrece(GOLPEA), c.golpea);
        EXPECT_EQ(Ofrece(EXAMINA), c.examina) << "a body's items may be searched";
        EXPECT_EQ(Ofrece(DISTRAE), c.distrae) << "only a soldier holding his post may be distracted";
    }
}

}  // namespace
