// Items put down by the commando in the running demo world: the demo figure's drop animation has
// no mark, so the item goes down as the drop starts, while the animation still plays, and not
// only when the action ends.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"

namespace {

TEST(SoltarDemo, TheItemGoesDownWhileTheDropAnimationPlays)
{
    struct Caso {
        const char* que;
        int32_t orden;
        bool deMacro;  // made from its macro; otherwise the demo's own item of that name
        const char* nombre;
    } const casos[] = {
        {"the decoy", V_PON_SENUELO, false, "Senuelo"},
        {"the foot trap", V_PON_CEPO, true, "CEPO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        escena_demo::EscenaDemo escena;
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Mundo& m = escena.GetMundo();
        Bicho* comando = m.BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
        ASSERT_NE(compor, nullptr);
        Bicho* item = c.deMacro ? CreaObjetoPersonajeMacro(c.nombre, "X_", "Item", comando->GetPosicion(), "EXTERIOR",
                                                           LISTA_SELE | LISTA_VISI)
                                : m.BuscaBicho(c.nombre);
        ASSERT_NE(item, nullptr);
        m.AplicaOperacionesListas();
        ASSERT_EQ(comando->CogeObjeto(item, 0, -1, -1), 0);
        escena.Tick();
        ASSERT_EQ(item->GetPortador(), comando);
        const Vector3D inicio = comando->GetPosicion();
        const float x = inicio.x - 40.0f, y = inicio.y;
        PoligonoMapa* suelo = comando->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
        ASSERT_NE(suelo, nullptr);
        Orden orden;
        ASSERT_TRUE(orden.SetTipo(c.orden));
        orden.Get<ParametrosPunto>()->pos = {x, y, suelo->GetAlturaEn(x, y), suelo};
        escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
        int32_t t = 0;
        for (; t < 150 && item->GetPortador() != nullptr; ++t) escena.Tick();
        ASSERT_LT(t, 150);
        EXPECT_EQ(compor->GetEstadoAnimacion(), REPRODUCTOR_EN_CURSO);
        EXPECT_EQ(item->GetPortador(), nullptr);
    }
}

}  // namespace
