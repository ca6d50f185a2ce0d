// The animation player on a real animator: frame counting, the state it reports, the noise at the
// event frame (into the world's noise manager), and the mark and frame queries.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Juego/Animadores/AnimadorPrueba.h"
#include "Juego/Animadores/AnimadoresBasicos.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

// The demo figure's ANDAR (21 frames) moves the bicho and has its first mark "PISADA" at frame 4;
// QUIETO (11 frames) neither moves nor has marks; SALUDO has no definition.
class ReproductorAnimacionTest : public prueba::ConAnimador {
protected:
    void SetUp() override
    {
        ConAnimador::SetUp();
        Figura("[ .SEC ANDAR .POSRELGEN_XYZ ( 10 0 0 ) .MARCAS_TIEMPO ( [ .NOMBRE PISADA .POS 4 ] "
               "[ .NOMBRE OTRA .POS 9 ] ) ] [ .SEC QUIETO ]");
        animador = new AnimadorSimple;
        ASSERT_EQ(animador->ConfiguraPorNombre(0, "FIGURA.ANI", 10.0f, 40.0f, false), 0);
        bicho.SetAnimador(animador);
        andar = GetIndiceAnimacion("ANDAR");
        quieto = GetIndiceAnimacion("QUIETO");
        saludo = GetIndiceAnimacion("SALUDO");
        PonPropio(mundo.Gestores().GetGestorRuidos(), new GestorRuidos);
        ASSERT_EQ(mundo.Gestores().GetGestorRuidos()->Inicializa(), 0);
        InstalacionJuego::PublicaMundo(&mundo);
        ASSERT_EQ(r.Inicializa(), 0);
        r.SetDueno(&bicho);
    }
    void TearDown() override
    {
        bicho.LiberaPartes();
        mundo.Gestores().GetGestorRuidos().reset();
        InstalacionJuego::PublicaMundo(nullptr);
        ConAnimador::TearDown();
    }
    // The codes of the noises emitted so far.
    std::vector<uint32_t> Ruidos()
    {
        std::vector<uint32_t> codigos;
        CLista<Ruido*>& lista = mundo.Gestores().GetGestorRuidos()->pendientes;
        for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente)
            codigos.push_back(CLista<Ruido*>::Valor(n)->codigo);
        return codigos;
    }

    AnimadorSimple* animador = nullptr;
    int32_t andar = -1, quieto = -1, saludo = -1;
    Mundo mundo;
    Bicho bicho;
    ReproductorAnimacion r;
};

TEST_F(ReproductorAnimacionTest, CountsFramesDownToFinished)
{
    EXPECT_EQ(r.GetEstado(), REPRODUCTOR_TERMINADO);
    EXPECT_EQ(r.Lanza(andar), 21);
    EXPECT_EQ(animador->GetAnimacionPedida(), andar);
    for (int32_t esperado = 21; esperado >= 1; --esperado) {
        EXPECT_EQ(r.Actualiza(), esperado);
        EXPECT_EQ(r.GetEstado(), REPRODUCTOR_EN_CURSO);
    }
    EXPECT_EQ(r.Actualiza(), 0);
    EXPECT_EQ(r.GetEstado(), REPRODUCTOR_TERMINADO);
    // A missing animation finishes at once.
    EXPECT_EQ(r.Lanza(saludo), 2);
    EXPECT_EQ(r.GetEstado(), REPRODUCTOR_TERMINADO);
    // Stopped: the request is cancelled and updates change nothing.
    r.Lanza(quieto);
    EXPECT_EQ(animador->GetAnimacionPedida(), quieto);
    r.Para();
    EXPECT_EQ(animador->GetAnimacionPedida(), -1);
    const int32_t antes = r.framesRestantes;
    r.Actualiza();
    EXPECT_EQ(r.framesRestantes, antes);
    EXPECT_EQ(r.GetEstado(), REPRODUCTOR_PARADO);
}

TEST_F(ReproductorAnimacionTest, NoiseAtTheEventFrameOrAtOnce)
{
    const uint32_t disparo = CodigoCuatro("DISP"), pistola = CodigoCuatro("PIST"), alarma = CodigoCuatro("ALAR");
    // With displacement: pending until played frame 4, its first mark (the fifth update).
    r.LanzaConRuido(andar, disparo, 3.0f);
    for (int i = 0; i < 4; ++i) r.Actualiza();
    EXPECT_TRUE(Ruidos().empty());
    EXPECT_TRUE(r.IsEnMarca(andar, "PISADA"));
    EXPECT_TRUE(r.IsEnFrame(andar, 4));
    r.Actualiza();
    EXPECT_EQ(Ruidos(), std::vector<uint32_t>{disparo});
    EXPECT_EQ(r.ruidoPendiente, 0u);
    // Without displacement: at once.
    r.LanzaConRuido(quieto, pistola, 1.0f);
    EXPECT_EQ(Ruidos(), (std::vector<uint32_t>{disparo, pistola}));
    // A pending noise survives a new Lanza and is never emitted when its frame is not reached.
    r.PonRuido(alarma, 1e8f);
    r.Lanza(quieto);
    for (int i = 0; i < 5; ++i) r.Actualiza();
    EXPECT_EQ(Ruidos().size(), 2u);
    EXPECT_EQ(r.ruidoPendiente, alarma);
}

TEST_F(ReproductorAnimacionTest, MarkQueries)
{
    r.Lanza(andar);
    EXPECT_EQ(r.GetFrameMarca(andar, "PISADA"), 4);
    EXPECT_EQ(r.GetFrameMarca(andar, "otra"), 9);
    EXPECT_FALSE(r.IsEnMarca(andar, "NINGUNA"));
    EXPECT_TRUE(r.TieneMarca(andar, "PISADA"));
    EXPECT_FALSE(r.TieneMarca(andar, "NINGUNA"));
    EXPECT_FALSE(r.TieneMarca(quieto, "PISADA"));
    EXPECT_TRUE(r.TieneAnimacion(andar));
    EXPECT_FALSE(r.TieneAnimacion(quieto));
    EXPECT_EQ(r.GetNumFrames(quieto), 11);
    EXPECT_EQ(r.GetAnclaje(andar), 0);
    Vector3D desplazamiento;
    r.GetDesplazamiento(andar, desplazamiento);
    EXPECT_NEAR(desplazamiento.y, 10.0f, 1e-4f);  // heading, distance, height
}

}  // namespace
