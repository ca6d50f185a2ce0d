// The whole program in this process, headless, through the tutorial's desk: the list's first row
// chosen with Enter shows the first lesson's desk without the hand; Enter plays the closing zoom and
// the first lesson's recording (the demo data's "RY01.ROL") on the demo mission; when it ends the
// front end comes back to the desk of the second lesson with the hand and its opening zoom; Enter
// sets the hand going, and its last frame plays the closing zoom and the second recording; after
// it the desk of the third lesson shows. The frames of the first desk and of the hand's desk equal
// stored references. Through the whole chain, each of the sixteen lessons plays its recording on
// the demo mission and gives the desk back; after the last the list comes back.
#include "Main/ProgramaEnProceso.h"

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Pantallas/Pantalla.h"
#include "Main/Pantallas/PantallaMenuPrincipal.h"
#include "comun/ImagenReferencia.h"
#include "frontend/Tutorial/ManoTutorial.h"
#include "frontend/Tutorial/V_MenuTutoriales.h"
#include "utils/V_Lista.h"

namespace {

class ProgramaTutorialTest : public ProgramaEnProceso {
protected:
    // Options of the copy's own: every frame drawn (with the adaptive frame skip the lesson's last
    // frame, which the hand's sheet shows, would follow the machine's speed), no music, no dynamic
    // load.
    void Opciones() const
    {
        std::ofstream(tmp / "juego" / "OUTPUT" / "BRDL2.CFG") << "[\r\n  .CARGADINAMICA 0\r\n  .SONIDOS [ .MUSICAJUEGO "
                                                                 "0 ]\r\n  .DRUSK [ .FRAMEADO_ADAPTATIVO 0 ]\r\n]\r\n";
    }
    PantallaMenuPrincipal* Frontal() const
    {
        return g_GestorAplicacion ? dynamic_cast<PantallaMenuPrincipal*>(g_GestorAplicacion->GetPantallaActual())
                                  : nullptr;
    }
    V_EscritorioTutorial* Escritorio() const
    {
        return Frontal() ? dynamic_cast<V_EscritorioTutorial*>(Frontal()->GetVentanaActual()) : nullptr;
    }
    // Turns until the condition holds; false when it did not within `maximo` turns.
    template <class Condicion>
    bool Hasta(Condicion condicion, int32_t maximo)
    {
        for (int32_t i = 0; i < maximo; ++i) {
            if (condicion()) return true;
            if (!Turno()) return false;
        }
        return condicion();
    }
    void Enter()
    {
        Tecla(plataforma::vk::RETURN, false);
        ASSERT_TRUE(Turno());
    }
    ::testing::AssertionResult Compara(const char* nombre)
    {
        int ancho = 0, alto = 0;
        const std::vector<uint16_t> fotograma = Fotograma(ancho, alto);
        if (ancho != 640 || alto != 480) return ::testing::AssertionFailure() << "the frame is not 640 x 480";
        return referencia::Compara(fotograma.data(), ancho, alto, "Main", nombre);
    }
};

TEST_F(ProgramaTutorialTest, TwoLessonsFollowThroughTheDesk)
{
    Opciones();
    ASSERT_EQ(Arranca("-Headless -NoLimitedFps"), 0);
    PasaVideos();
    // The pointer, which the frames show, put where no earlier program of this process left it.
    plataforma::headless::PonCursor(600, 20, true);
    ASSERT_TRUE(Turno());
    ASSERT_NE(Frontal(), nullptr);
    Frontal()->MuestraVentana(PantallaFrontal::VENTANA_TUTORIALES);
    auto* lista = dynamic_cast<V_MenuTutoriales*>(Frontal()->GetVentanaActual());
    ASSERT_NE(lista, nullptr);
    ASSERT_NE(lista->GetLista(), nullptr);
    lista->GetLista()->Selecciona(0);
    Enter();

    // The first desk: no hand, no zoom.
    V_EscritorioTutorial* escritorio = Escritorio();
    ASSERT_NE(escritorio, nullptr);
    EXPECT_EQ(escritorio->GetLeccionMostrar(), 0);
    EXPECT_FALSE(escritorio->IsConMano());
    ASSERT_TRUE(Turno());
    EXPECT_TRUE(Compara("tutorial_escritorio.bmp"));

    // Enter: the closing zoom, then the first lesson on the demo mission.
    Enter();
    EXPECT_EQ(escritorio->GetFramesCierre(), V_EscritorioTutorial::FRAMES_CIERRE - 1);
    ASSERT_TRUE(Hasta([&] { return Frontal() == nullptr; }, 200));
    EXPECT_EQ(escritorio->GetLeccionIniciada(), 0);
    EXPECT_EQ(g_GestorAplicacion->GetTipoActual(), PANTALLA_MISION);

    // Its end brings the second lesson's desk, with the hand and its opening zoom.
    ASSERT_TRUE(Hasta([&] { return Escritorio() != nullptr; }, 2000));
    EXPECT_EQ(escritorio->GetLeccionMostrar(), 1);
    EXPECT_EQ(escritorio->GetLeccionElegida(), 0);
    ASSERT_TRUE(escritorio->IsConMano());
    EXPECT_TRUE(escritorio->GetMano()->IsConHoja());
    ASSERT_TRUE(Hasta([&] { return escritorio->GetFramesApertura() == 0; }, 100));
    ASSERT_TRUE(Turno());
    EXPECT_TRUE(Compara("tutorial_mano.bmp"));
    EXPECT_FALSE(escritorio->GetMano()->IsTerminada());

    // Enter sets the hand going; its last frame plays the closing zoom and the second lesson.
    Enter();
    ASSERT_TRUE(Hasta([&] { return Frontal() == nullptr; }, 200));
    EXPECT_EQ(escritorio->GetLeccionIniciada(), 1);
    ASSERT_TRUE(Hasta([&] { return Escritorio() != nullptr; }, 2000));
    EXPECT_EQ(escritorio->GetLeccionMostrar(), 2);
}

TEST_F(ProgramaTutorialTest, EachOfTheSixteenLessonsPlaysAndTheListComesBackAfterTheLast)
{
    Opciones();
    ASSERT_EQ(Arranca("-Headless -NoLimitedFps"), 0);
    PasaVideos();
    ASSERT_TRUE(Turno());
    ASSERT_NE(Frontal(), nullptr);
    Frontal()->MuestraVentana(PantallaFrontal::VENTANA_TUTORIALES);
    auto* lista = dynamic_cast<V_MenuTutoriales*>(Frontal()->GetVentanaActual());
    ASSERT_NE(lista, nullptr);
    ASSERT_NE(lista->GetLista(), nullptr);
    lista->GetLista()->Selecciona(0);
    Enter();
    for (int32_t leccion = 0; leccion < NUM_LECCIONES_TUTORIAL; ++leccion) {
        V_EscritorioTutorial* escritorio = Escritorio();
        ASSERT_NE(escritorio, nullptr) << "lesson " << leccion;
        ASSERT_EQ(escritorio->GetLeccionMostrar(), leccion);
        // The first desk starts its lesson on Enter; the others once the hand set going by Enter
        // has swept.
        if (leccion > 0) ASSERT_TRUE(Hasta([&] { return escritorio->GetFramesApertura() == 0; }, 100));
        Enter();
        ASSERT_TRUE(Hasta([&] { return Frontal() == nullptr; }, 200)) << "lesson " << leccion;
        EXPECT_EQ(escritorio->GetLeccionIniciada(), leccion);
        EXPECT_EQ(g_GestorAplicacion->GetTipoActual(), PANTALLA_MISION) << "lesson " << leccion;
        ASSERT_TRUE(Hasta([&] { return Frontal() != nullptr; }, 2000)) << "lesson " << leccion << " did not end";
    }
    EXPECT_NE(dynamic_cast<V_MenuTutoriales*>(Frontal()->GetVentanaActual()), nullptr);
}

}  // namespace
