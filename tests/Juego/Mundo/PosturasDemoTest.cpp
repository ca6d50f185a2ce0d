// The demo commando changes posture end to end: in the running demo world, with its own pedestrian
// motor and human animator (no fixed animation chain), it crouches, lies down and stands up through
// the motor's posture operations. Every request the motor sends to the commando's animator and to
// its dummy is recorded tick by tick and compared with a stored text, and the last frame with a
// stored picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "EngineGrafico/GraficosPrueba.h"
#include "Juego/Animadores/AnimadorHumano.h"
#include "Juego/Animadores/AnimadoresBasicos.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/EstadosPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/TablaPosturas.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Registros/FilaSustituta.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

// The calls recorded, one line each, from the animators being watched.
std::vector<std::string> s_registro;
const Animador* s_animadorVigilado = nullptr;
const Animador* s_animadorDummyVigilado = nullptr;

std::string NombreAnimacion(int32_t indice)
{
    const char* nombre = indice >= 0 ? GetNombreAnimacion(indice) : nullptr;
    return nombre != nullptr ? nombre : std::to_string(indice);
}

// Records what the animator is asked, then does it.
template <class Base>
class AnimadorGrabado : public Base {
public:
    void PideAnimacion(int32_t animacion, float frameInicial, float velocidad) override
    {
        Anota("PideAnimacion " + NombreAnimacion(animacion) + " " + Numero(frameInicial) + " " + Numero(velocidad));
        Base::PideAnimacion(animacion, frameInicial, velocidad);
    }
    int32_t QuitaAnimacion() override
    {
        Anota("QuitaAnimacion");
        return Base::QuitaAnimacion();
    }
    void PideGiro(int32_t tipo, uint32_t angulo) override
    {
        Anota("PideGiro " + std::to_string(tipo) + " " + std::to_string(angulo));
        Base::PideGiro(tipo, angulo);
    }
    void PideAvance(int32_t tipo) override
    {
        Anota("PideAvance " + std::to_string(tipo));
        Base::PideAvance(tipo);
    }
    void PideQuieto(int32_t tipo) override
    {
        Anota("PideQuieto " + std::to_string(tipo));
        Base::PideQuieto(tipo);
    }

private:
    static std::string Numero(float v)
    {
        char texto[32];
        std::snprintf(texto, sizeof texto, "%g", double(v));
        return texto;
    }
    void Anota(const std::string& llamada) const
    {
        if (this == s_animadorVigilado) s_registro.push_back("  animador: " + llamada);
        if (this == s_animadorDummyVigilado) s_registro.push_back("  dummy: " + llamada);
    }
};

// The frame: camera view 1 of the exterior at zoom 2 around the commando beside the bridge.
constexpr int32_t kAncho = 320, kAlto = 240;
const escena_demo::Encuadre kEncuadre{0, 1, 522.0f, 320.0f, 2.0f};

class PosturasDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_registro.clear();
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
        ASSERT_NE(motor, nullptr);
        ASSERT_NE(dynamic_cast<AnimadorGrabado<AnimadorHumano>*>(comando->GetAnimador()), nullptr);
        s_animadorVigilado = comando->GetAnimador();
        // Its dummy stands in the world only in the window postures: here it stays out and gets nothing.
        ASSERT_NE(comando->GetDummy(), nullptr);
        ASSERT_NE(dynamic_cast<AnimadorGrabado<AnimadorSimple>*>(comando->GetDummy()->animador), nullptr);
        EXPECT_EQ(comando->GetDummy()->flags & FL_DUMMY_ACTIVO, 0);
        s_animadorDummyVigilado = comando->GetDummy()->animador;
        ASSERT_TRUE(escena.Muestra(kEncuadre, kAncho, kAlto));
    }
    void TearDown() override
    {
        s_animadorVigilado = s_animadorDummyVigilado = nullptr;
        s_registro.clear();
    }

    // One tick of the world drawn, under a line that says the tick and where the motor stands.
    void Tick(int32_t tick)
    {
        escena.Tick();
        lienzo.Llena(0);
        escena.Pinta(lienzo.lienzo);
        s_registro.insert(s_registro.begin() + static_cast<std::ptrdiff_t>(inicioTick),
                          "tick " + std::to_string(tick) + ": fisico " + std::to_string(comando->GetEstadoFisico()) +
                              ", estado " + std::to_string(motor->GetEstadoPeaton()) + ", actividad " +
                              std::to_string(motor->GetActividad()) + ", movimiento " +
                              std::to_string(motor->GetEstadoMotor()));
        inicioTick = s_registro.size();
    }
    // A posture operation asked between two ticks, under a line that names it.
    template <class Operacion>
    void Pide(const char* nombre, Operacion operacion)
    {
        s_registro.push_back(std::string("pide ") + nombre);
        operacion();
        inicioTick = s_registro.size();
    }

    // Every animator the world reads is a recording one; only the watched ones write.
    prueba_bichos::FilaSustituta<Animador> humano{RegistroAnimador::BuscaEntrada("AnimadorHumano"),
                                                  Entrada<AnimadorGrabado<AnimadorHumano>, Animador>("")};
    prueba_bichos::FilaSustituta<Animador> simple{RegistroAnimador::BuscaEntrada("AnimadorSimple"),
                                                  Entrada<AnimadorGrabado<AnimadorSimple>, Animador>("")};
    escena_demo::EscenaDemo escena;
    prueba::LienzoPrueba lienzo{kAncho, kAlto};
    Bicho* comando = nullptr;
    MotorPeaton* motor = nullptr;
    size_t inicioTick = 0;
};

// Compares the lines with tests/Juego/Mundo/referencias/<nombre>, or rewrites it when asked to.
::testing::AssertionResult ComparaTexto(const std::vector<std::string>& lineas, const std::string& nombre)
{
    std::string texto;
    for (const std::string& l : lineas) texto += l + "\n";
    const std::filesystem::path ruta = referencia::Carpeta("Juego/Mundo") / nombre;
    if (referencia::Regenera()) {
        std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
        f << texto;
        if (!f.good()) return ::testing::AssertionFailure() << "cannot write " << ruta;
        std::cout << "[ rewritten ] " << ruta.string() << "\n";
        return ::testing::AssertionSuccess();
    }
    const std::vector<uint8_t> guardado = referencia::LeeFichero(ruta);
    const std::string esperado(guardado.begin(), guardado.end());
    if (esperado.empty()) return ::testing::AssertionFailure() << ruta << " is missing or empty";
    if (esperado == texto) return ::testing::AssertionSuccess();
    size_t linea = 1, i = 0;
    while (i < texto.size() && i < esperado.size() && texto[i] == esperado[i]) linea += texto[i++] == '\n';
    return ::testing::AssertionFailure() << ruta.string() << " differs from line " << linea << "; got:\n"
                                         << texto
                                         << "(BRDL_REGENERA_REFERENCIAS=1 rewrites it once the change is intended)";
}

// The demo figure has every transition animation the posture table plays.
TEST_F(PosturasDemo, TheFigureHasEveryPostureTransition)
{
    const TablaPosturas& tabla = GetTablaPosturas();
    int32_t transiciones = 0;
    for (int32_t desde = 0; desde <= FST_SUJETANDO_GANCHO; ++desde)
        for (int32_t hacia = 0; hacia <= FST_SUJETANDO_GANCHO; ++hacia) {
            const TransicionPostura& t = tabla.GetTransicion(desde, hacia);
            if (!t.permitida || t.animacion < 0) continue;
            ++transiciones;
            EXPECT_TRUE(comando->TieneAnimacion(t.animacion)) << NombreAnimacion(t.animacion);
        }
    EXPECT_GT(transiciones, 0);
}

TEST_F(PosturasDemo, TheCommandoCrouchesLiesDownAndStandsUp)
{
    // Placed in the world, the loaded commando already stands on its floor, free to move, on its idle.
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ANDANDO);
    EXPECT_EQ(motor->GetActividad(), ACT_LIBRE);
    EXPECT_EQ(motor->GetModoSuelo(), SUELO_TIERRA);
    EXPECT_EQ(motor->GetPeticion().GetUltimaBase(), 1);
    // The river patrol starts on the bank within sight of him, and a commando a German soldier
    // sees takes the sneaking idle: the patrol is moved 300 units west along the bank, out of
    // reach, so that the plain idle after standing up is the posture's own.
    for (const char* nombre : {"PATRULLA_RIO_S", "PATRULLA_RIO_0_0", "PATRULLA_RIO_1_0"}) {
        Bicho* soldado = escena.GetMundo().BuscaBicho(nombre);
        ASSERT_NE(soldado, nullptr) << nombre;
        const float x = soldado->GetPosicion().x - 300.0f, y = soldado->GetPosicion().y;
        PoligonoMapa* suelo = soldado->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
        ASSERT_NE(suelo, nullptr) << nombre;
        soldado->SetPosicionEnEscena(soldado->GetEscenario(), {x, y, suelo->GetAlturaEn(x, y)}, suelo);
    }
    int32_t tick = 0;
    for (; tick < 3; ++tick) Tick(tick);

    // Crouching plays the standing-to-ground transition; the body is low from its start.
    Pide("Agachate", [&] { EXPECT_FALSE(motor->PonPostura11()); });
    EXPECT_EQ(motor->GetEstadoPeaton(), EP_CAMBIANDO_POSTURA);
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ANDANDO);
    ASSERT_NE(comando->GetVolumenColision(), nullptr);
    EXPECT_EQ(comando->GetVolumenColision()->GetAltura(), 10.0f);
    for (; tick < 20; ++tick) Tick(tick);
    EXPECT_EQ(comando->GetEstadoFisico(), FST_AGACHADO);
    EXPECT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor->GetPeticion().GetUltimaBase(), 5);  // the crouched idle

    // From crouched, lying down has no transition: it is taken at once.
    Pide("CambiaPostura FST_TUMBADO", [&] { motor->CambiaPostura(FST_TUMBADO, nullptr); });
    EXPECT_EQ(comando->GetEstadoFisico(), FST_TUMBADO);
    EXPECT_EQ(motor->GetPeticion().GetUltimaBase(), 21);  // the lying idle
    for (; tick < 25; ++tick) Tick(tick);

    // Standing up plays the ground-to-standing transition.
    Pide("Levantate", [&] { EXPECT_FALSE(motor->PonPosturaNormal()); });
    EXPECT_EQ(motor->GetEstadoPeaton(), EP_CAMBIANDO_POSTURA);
    for (; tick < 45; ++tick) Tick(tick);
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ANDANDO);
    EXPECT_EQ(motor->GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(comando->GetVolumenColision()->GetAltura(), 90.0f);
    EXPECT_FALSE(comando->HayAlemanConVisual());
    EXPECT_EQ(motor->GetPeticion().GetUltimaBase(), 1);

    EXPECT_TRUE(ComparaTexto(s_registro, "posturas_comando.txt"));
    EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), kAncho, kAlto, "Juego/Mundo", "posturas_comando.bmp"));
}

}  // namespace
