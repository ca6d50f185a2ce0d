// The animator's saved record: a round trip that restores what it shows, the sizes of its
// fixed parts, an animator of a scenario without a view, unknown class names and damaged data.
#include "AnimadorPrueba.h"

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Animadores/ReproductorGrafico.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using prueba::AnimadorAvanza;

class AnimadorGraba : public prueba::ConAnimador {
protected:
    static std::vector<uint8_t> Graba(Animador& a)
    {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); });
    }
    static int32_t Carga(Animador& a, const std::vector<uint8_t>& bytes, bool* todo = nullptr)
    {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); }, bytes, todo);
    }
};

TEST_F(AnimadorGraba, SinConfigurarEsUnByte)
{
    Animador a;
    const std::vector<uint8_t> bytes = Graba(a);
    EXPECT_EQ(bytes, std::vector<uint8_t>{0});
    Animador b;
    bool todo = false;
    EXPECT_EQ(Carga(b, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_FALSE(b.IsConfigurado());
}

TEST_F(AnimadorGraba, IdaYVueltaRestauraLoQueMuestra)
{
    Figura("[ .SEC QUIETO .CICLICA 1 ] [ .SEC ANDAR .CICLICA 1 ]");
    AnimadorAvanza a;
    ASSERT_EQ(a.ConfiguraPorNombre(0, "FIGURA.ANI", 12.0f, 44.0f, false), 0);
    ASSERT_EQ(a.PonAnimacionEnFrame(GetIndiceAnimacion("ANDAR"), -1.0f, 1), 0);
    for (int i = 0; i < 6; ++i) a.Actualiza(nullptr, 300u, 1.0f, 2.0f, 3.0f, false);
    a.SetCapa3(true);
    a.SetPosicionForzada({4, 5, 6});
    a.ActivaFlasheo(7);
    a.CreaReproductorAnim();
    a.ReproduceAnim(4, 1);
    const std::vector<uint8_t> bytes = Graba(a);

    AnimadorAvanza b;
    bool todo = false;
    ASSERT_EQ(Carga(b, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(b.IsConfigurado());
    EXPECT_STREQ(b.GetNombreRepresentacion(), "FIGURA.ANI");
    EXPECT_EQ(b.GetAnimacionActual(), GetIndiceAnimacion("ANDAR"));
    EXPECT_FLOAT_EQ(b.GetNumFrames(), 21.0f);
    EXPECT_EQ(b.GetAngulo(), 300u);
    EXPECT_EQ(b.GetPosicion(), (Vector3D{1, 2, 3}));
    EXPECT_TRUE(b.IsFlasheo());
    ASSERT_NE(b.GetObjetoPrincipal(), nullptr);
    EXPECT_EQ(b.GetObjetoPrincipal()->capa, 3);
    float radio = 0.0f;
    EXPECT_TRUE(b.GetRadioOrden(radio));
    EXPECT_FLOAT_EQ(radio, 12.0f);
    EXPECT_FLOAT_EQ(b.GetObjetoPrincipal()->GetReferencia().GetAltura(), 44.0f);
    ASSERT_NE(b.GetModelo(), nullptr);
    ASSERT_NE(b.GetModelo()->GetAnimacion3d(), nullptr);
    EXPECT_FLOAT_EQ(b.GetModelo()->GetAnimacion3d()->GetCursorA().tiempo,
                    a.GetModelo()->GetAnimacion3d()->GetCursorA().tiempo);
    ASSERT_NE(b.GetReproductor(), nullptr);
    EXPECT_EQ(b.GetReproductor()->GetModo(), a.GetReproductor()->GetModo());
    // The loaded animator saves the same bytes and plays on.
    EXPECT_EQ(Graba(b), bytes);
    b.Actualiza(nullptr, 300u, 1.0f, 2.0f, 3.0f, false);
    EXPECT_FLOAT_EQ(b.GetModelo()->GetAnimacion3d()->GetCursorA().tiempo, 7.0f);
}

// An animator that, as the game's walkers do, does not advance an animation in the update that
// follows its start.
class AnimadorEsperaInicio : public Animador {
public:
    void ActualizaEstado() override
    {
        if (!IsAnimacionRecienPuesta()) AvanzaFrames(1.0f);
    }
};

// An animation started after the animator's update of a tick is taken by the next update, which
// does not advance it: saved in between, the loaded animator keeps that and plays on as the saved
// one. The record's byte after the bubbles says it (1); 0, as older saves hold, is nothing
// pending; anything else is refused.
TEST_F(AnimadorGraba, UnInicioPendienteVuelveYLaSiguienteActualizacionNoLoAvanza)
{
    Figura("[ .SEC QUIETO .CICLICA 1 ] [ .SEC ANDAR .CICLICA 1 ]");
    AnimadorEsperaInicio a;
    ASSERT_EQ(a.ConfiguraPorNombre(0, "FIGURA.ANI", 12.0f, 44.0f, false), 0);
    for (int i = 0; i < 3; ++i) a.Actualiza(nullptr, 300u, 1.0f, 2.0f, 3.0f, false);
    ASSERT_EQ(a.PonAnimacionEnFrame(GetIndiceAnimacion("ANDAR"), 2.0f, 1), 0);
    ASSERT_TRUE(a.IsAnimacionRecienPuesta());
    const std::vector<uint8_t> bytes = Graba(a);

    AnimadorEsperaInicio b;
    ASSERT_EQ(Carga(b, bytes), 0);
    EXPECT_TRUE(b.IsAnimacionRecienPuesta());
    EXPECT_EQ(Graba(b), bytes);
    a.Actualiza(nullptr, 300u, 1.0f, 2.0f, 3.0f, false);
    b.Actualiza(nullptr, 300u, 1.0f, 2.0f, 3.0f, false);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(b.IsAnimacionRecienPuesta());
        EXPECT_FLOAT_EQ(b.GetModelo()->GetAnimacion3d()->GetCursorA().tiempo,
                        a.GetModelo()->GetAnimacion3d()->GetCursorA().tiempo);
        EXPECT_EQ(Graba(b), Graba(a));
        a.Actualiza(nullptr, 300u, 1.0f, 2.0f, 3.0f, false);
        b.Actualiza(nullptr, 300u, 1.0f, 2.0f, 3.0f, false);
    }

    // The byte: the only one that differs from the record of the same start already taken.
    AnimadorEsperaInicio c;
    ASSERT_EQ(c.ConfiguraPorNombre(0, "FIGURA.ANI", 12.0f, 44.0f, false), 0);
    for (int i = 0; i < 3; ++i) c.Actualiza(nullptr, 300u, 1.0f, 2.0f, 3.0f, false);
    ASSERT_EQ(c.PonAnimacionEnFrame(GetIndiceAnimacion("ANDAR"), 2.0f, 1), 0);
    c.Actualiza(nullptr, 300u, 1.0f, 2.0f, 3.0f, false);
    const std::vector<uint8_t> sinPendiente = Graba(c);
    ASSERT_EQ(sinPendiente.size(), bytes.size());
    std::vector<size_t> distintos;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] != sinPendiente[i]) distintos.push_back(i);
    ASSERT_EQ(distintos.size(), 1u);
    const size_t byte = distintos[0];
    EXPECT_EQ(bytes[byte], 1);
    EXPECT_EQ(sinPendiente[byte], 0);
    std::vector<uint8_t> viejo = bytes;
    viejo[byte] = 0;
    AnimadorEsperaInicio d;
    ASSERT_EQ(Carga(d, viejo), 0);
    EXPECT_FALSE(d.IsAnimacionRecienPuesta());
    viejo[byte] = 2;
    AnimadorEsperaInicio e;
    EXPECT_EQ(Carga(e, viejo), 1);
    EXPECT_FALSE(e.IsConfigurado());
}

TEST_F(AnimadorGraba, NombreDeRepresentacionOcupaLongitudYTerminador)
{
    for (const std::string nombre : {"F.ANI", "FIGURA.ANI"}) {
        Figura("[ .SEC QUIETO ]", nombre.c_str());
        Animador a;
        ASSERT_EQ(a.ConfiguraPorNombre(0, nombre.c_str(), 1, 1, false), 0);
        const std::vector<uint8_t> bytes = Graba(a);
        // Presence 1, the length with its terminator, the characters and the terminator.
        std::vector<uint8_t> campo = {1, 0, 0, 0, uint8_t(nombre.size() + 1), 0, 0, 0};
        campo.insert(campo.end(), nombre.begin(), nombre.end());
        campo.push_back(0);
        EXPECT_EQ(campo.size(), 4 + 4 + nombre.size() + 1);
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), campo.begin(), campo.end()), bytes.end()) << nombre;
    }
}

TEST_F(AnimadorGraba, EscenarioSinVistaSeCarga)
{
    Figura("[ .SEC QUIETO ]");
    AnimadorAvanza a;
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ .VOL ( Cilindro [ .RADIO 12 ] ) .ANIM FIGURA.ANI ]", nullptr), 0);
    ASSERT_EQ(a.Configura(nullptr, f.GetRaiz(), 2, false), 0);
    a.Actualiza(nullptr, 9u, 1, 2, 3, false);
    const std::vector<uint8_t> bytes = Graba(a);
    AnimadorAvanza b;
    bool todo = false;
    ASSERT_EQ(Carga(b, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(b.IsConfigurado());
    EXPECT_EQ(b.GetObjetoPrincipal(), nullptr);
    EXPECT_EQ(b.GetEscenario(), 2);
    EXPECT_EQ(b.GetAngulo(), 9u);
    EXPECT_EQ(Graba(b), bytes);
}

TEST_F(AnimadorGraba, DatosDanadosFallanLimpios)
{
    Figura("[ .SEC QUIETO ] [ .SEC ANDAR ]");
    Animador a;
    ASSERT_EQ(
        a.ConfiguraConLista(0, "FIGURA.ANI", 3, std::vector<Punto2D>{{0, 0}, {10, 0}, {0, 10}}.data(), 5.0f, false), 0);
    const std::vector<uint8_t> bytes = Graba(a);
    // Every cut of the record fails and leaves the animator released.
    for (size_t n = 1; n < bytes.size(); ++n) {
        Animador b;
        EXPECT_EQ(Carga(b, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))), 1) << n;
        EXPECT_FALSE(b.IsConfigurado());
        EXPECT_EQ(b.GetObjetoPrincipal(), nullptr);
    }
    EXPECT_TRUE(servicios.capas[0].objetos.size() == 1u);
    // A representation the library does not know.
    biblioteca.Vacia();
    biblioteca.Inicializa();
    biblioteca.SetDirectorioAnims(&directorio);
    EscribeTexto("DATA\\ANIMS\\FIGURA.ANI", "roto");
    Animador c;
    EXPECT_EQ(Carga(c, bytes), 1);
    EXPECT_FALSE(c.IsConfigurado());
}

TEST_F(AnimadorGraba, ClaseDesconocidaFallaTrasSuNombre)
{
    const char* clases[] = {"AnimadorMarciano", "AnimadorRobot", "animadorhumano"};
    for (const char* clase : clases) {
        SCOPED_TRACE(clase);
        std::vector<uint8_t> bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) {
            char nombre[256] = {};
            std::strncpy(nombre, clase, 255);
            return GrabaCargaCadena(d, nombre, sizeof nombre, f);
        });
        const size_t nombre = bytes.size();
        bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
        Animador* a = reinterpret_cast<Animador*>(&bytes);
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(bytes.data(), uint32_t(bytes.size()));
        EXPECT_EQ(GrabaCargaAnimador(CARGA, &lectura, a), 1);
        EXPECT_EQ(a, nullptr);
        EXPECT_EQ(lectura.GetRestantes(), bytes.size() - nombre);
    }
    // No animator saves the empty name and loads as none.
    Animador* ninguno = nullptr;
    const std::vector<uint8_t> vacio =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaAnimador(d, f, ninguno); });
    Animador* leido = reinterpret_cast<Animador*>(&ninguno);
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaAnimador(d, f, leido); }, vacio), 0);
    EXPECT_EQ(leido, nullptr);
    // An animator whose class has no name cannot be saved.
    Animador suelto;
    Animador* p = &suelto;
    FlujoEscrituraMemoria escritura(64, 64);
    EXPECT_EQ(GrabaCargaAnimador(GRABA, &escritura, p), 1);
}

}  // namespace
