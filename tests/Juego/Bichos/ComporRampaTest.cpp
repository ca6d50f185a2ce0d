// The ramp in a scene of four floors along x: the platform (0 to 100, at 50), the space under the
// ramp (100 to 200, at 0), the connection floor (200 to 300, at 0) and, over the space under it,
// the ramp itself sloping from the platform's edge down to the connection floor. The ramp's
// animations are absent, so each movement takes the fixed 60 ticks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ComporRampa.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Mundo/EscenasNombradas.h"
#include "base/CListaProtegida.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

// The polygons in the scene's numbering.
constexpr int32_t PLATAFORMA = 0, CONEXION = 1, DEBAJO = 2, RAMPA = 3;

demo::SectorDescrito Escena()
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 100, 100, 50).vecinos = {-1, DEBAJO, -1, -1};
    prueba::Caja(malla, 200, 0, 300, 100, 0).vecinos = {-1, -1, -1, RAMPA};
    prueba::Caja(malla, 100, 0, 200, 100, 0).vecinos = {-1, CONEXION, -1, PLATAFORMA};
    demo::PoligonoSector& r = malla.Anade({{100, 0}, {200, 0}, {200, 100}, {100, 100}}, true);
    demo::PonPlanoPorPuntos(r, {100, 0, 50}, {200, 0, 0}, {200, 100, 0});
    r.flags |= POLIGONO_TRANSITABLE;
    r.vecinos = {-1, CONEXION, -1, PLATAFORMA};
    return malla.Termina("MUELLE", {});
}

const std::string kPosiciones = ".POS_ENCIMA [ .ESC MUELLE .XYZ ( 150 50 30 ) ] .POS_DEBAJO [ .XYZ ( 150 50 0 ) ]"
                                " .POS_CONEXION [ .XYZ ( 250 50 0 ) ] .POS_PLATAFORMA [ .XYZ ( 50 50 50 ) ]"
                                " .TAPA ( ( 100 0 50 ) ( 200 0 50 ) ( 200 100 50 ) )";

std::vector<uint8_t> Graba(Compor& c)
{
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); });
}

int32_t Carga(Compor& c, const std::vector<uint8_t>& bytes)
{
    return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); }, bytes);
}

class ComporRampaMuelle : public ::testing::Test {
protected:
    void TearDown() override { Vacia(); }
    // A fresh scene, as the ramp changes its floors.
    void Reinicia()
    {
        Vacia();
        escenas = std::make_unique<prueba_mundo::EscenasNombradas>("MUELLE", Escena());
        // The floors' flags change through the world's record of sector changes, and the save's
        // polygon and edge references resolve through the world.
        PonPropio(escenas->mundo.Gestores().GetCambiosSectores(), new CambiosSectores);
        gancho = std::make_unique<GanchoGrabaMundo>(escenas->mundo);
        instalado = std::make_unique<GanchoGrabaMundo::Instalado>(*gancho);
        rampa = std::make_unique<Bicho>();
    }
    void Vacia()
    {
        rampa.reset();
        if (escenas != nullptr) {
            CLista<Bicho*>& lista = escenas->mundo.Listas().GetBichos().lista;
            for (auto& b : bichos) lista.QuitaNodo(lista.BuscaValor(b.get()));
        }
        bichos.clear();
        instalado.reset();
        gancho.reset();
        escenas.reset();
    }
    PoligonoMapa& Poligono(int32_t i) { return prueba::Poligono(*escenas->mundo.GetGeometriaEscenario(0), i); }
    // The ramp read from these keys in a fresh scene, bound and entered in the world.
    ComporRampa* Rampa(const std::string& claves)
    {
        Reinicia();
        FicheroDatosTexto fichero;
        EXPECT_EQ(fichero.LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0);
        auto* c = new ComporRampa;
        if (c->Inicializa(fichero.GetRaiz()) != 0) {
            delete c;
            return nullptr;
        }
        rampa->SetEscenario(0);
        rampa->SetPoligono(&Poligono(RAMPA));
        rampa->PonPosicion({150.0f, 50.0f, 25.0f});
        EXPECT_EQ(rampa->SetCompor(c), 0);
        c->PostActualiza();
        return c;
    }
    // A character standing at the point on that floor, in the world's list.
    Bicho* Personaje(float x, float z, int32_t suelo)
    {
        bichos.push_back(std::make_unique<Bicho>());
        Bicho* b = bichos.back().get();
        b->SetEscenario(0);
        b->SetPoligono(&Poligono(suelo));
        b->PonPosicion({x, 50.0f, z});
        escenas->mundo.Listas().GetBichos().lista.Anade(b);
        return b;
    }
    uint8_t Evento(int32_t codigo)
    {
        uint8_t respuesta = 9;
        rampa->RecibeEvento(codigo, &respuesta);
        return respuesta;
    }
    void Avanza(ComporRampa* c, int32_t ticks)
    {
        for (int32_t i = 0; i < ticks; ++i) c->Actualiza();
    }

    std::unique_ptr<prueba_mundo::EscenasNombradas> escenas;
    std::unique_ptr<GanchoGrabaMundo> gancho;
    std::unique_ptr<GanchoGrabaMundo::Instalado> instalado;
    std::unique_ptr<Bicho> rampa;
    std::vector<std::unique_ptr<Bicho>> bichos;
};

TEST_F(ComporRampaMuelle, TheRampStartsRaisedOrLoweredAndLinksItsFloorsSo)
{
    struct Caso {
        const char* nombre;
        const char* claves;
        int32_t estado;
        float alturaLibre;  // of the free edge, at both ends
        bool debajoTransitable;
    } casos[] = {
        {"without EMPIEZA_BAJADA: raised", "", DatosRampa::SUBIDA, 50.0f, true},
        {"with EMPIEZA_BAJADA: lowered", ".EMPIEZA_BAJADA 1", DatosRampa::BAJADA, 0.0f, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ComporRampa* c = Rampa(k.claves + (" " + kPosiciones));
        ASSERT_NE(c, nullptr);
        const DatosRampa& r = c->datos;
        EXPECT_EQ(rampa->GetTipoCompor(), TIPO_COMPOR_RAMPA);
        EXPECT_EQ(rampa->GetDatosTipo(), &c->datos);
        EXPECT_EQ(r.estado, k.estado);
        EXPECT_EQ(r.poligonoRampa, &Poligono(RAMPA));
        EXPECT_EQ(r.poligonoDebajo, &Poligono(DEBAJO));
        EXPECT_EQ(r.indiceLibre, 1);
        EXPECT_EQ(r.indiceAnterior, 0);
        EXPECT_EQ(r.indiceSiguiente, 2);
        EXPECT_EQ(r.framesSubida, ComporRampa::FRAMES_ANIMACION_FIJA);
        EXPECT_FLOAT_EQ(r.alturaLibre1, k.alturaLibre);
        EXPECT_FLOAT_EQ(r.alturaLibre2, k.alturaLibre);
        EXPECT_FLOAT_EQ(c->GetAlturaEn(150.0f, 50.0f), (50.0f + k.alturaLibre) / 2.0f);
        EXPECT_EQ(Poligono(DEBAJO).IsTransitable(), k.debajoTransitable);
        const bool bajada = k.estado == DatosRampa::BAJADA;
        EXPECT_EQ((Poligono(RAMPA).flags & POLIGONO_ESCALERA) != 0, bajada);
        EXPECT_EQ(r.tramoRampa->vecino, bajada ? &Poligono(CONEXION) : nullptr);
        EXPECT_EQ(r.tramoConexion->vecino, bajada ? &Poligono(RAMPA) : &Poligono(DEBAJO));
        EXPECT_EQ(r.tramoDebajo->vecino, bajada ? nullptr : &Poligono(CONEXION));
    }
}

TEST_F(ComporRampaMuelle, MissingOrWrongPlacesRefuseTheRamp)
{
    const char* casos[] = {
        "",
        ".POS_ENCIMA [ .ESC OTRA .XYZ ( 150 50 30 ) ] .POS_DEBAJO [ .XYZ ( 150 50 0 ) ] .POS_CONEXION [ .XYZ ( 250 50 0"
        " ) ] .POS_PLATAFORMA [ .XYZ ( 50 50 50 ) ] .TAPA ( ( 0 0 0 ) ( 0 0 0 ) ( 0 0 0 ) )",
        // The platform given as the space under the ramp: it is no neighbour of the connection floor.
        ".POS_ENCIMA [ .ESC MUELLE .XYZ ( 150 50 30 ) ] .POS_DEBAJO [ .XYZ ( 50 50 50 ) ]"
        " .POS_CONEXION [ .XYZ ( 250 50 0 ) ] .POS_PLATAFORMA [ .XYZ ( 50 50 50 ) ]"
        " .TAPA ( ( 0 0 0 ) ( 0 0 0 ) ( 0 0 0 ) )",
        // A lid of two corners.
        ".POS_ENCIMA [ .ESC MUELLE .XYZ ( 150 50 30 ) ] .POS_DEBAJO [ .XYZ ( 150 50 0 ) ] .POS_CONEXION [ .XYZ ( 250 "
        "50 0"
        " ) ] .POS_PLATAFORMA [ .XYZ ( 50 50 50 ) ] .TAPA ( ( 0 0 0 ) ( 0 0 0 ) )",
    };
    for (const char* claves : casos) EXPECT_EQ(Rampa(claves), nullptr) << claves;
}

// Lowering and raising over the fixed 60 ticks; a soldier on the ramp keeps to its surface, one
// under it goes to the escape position when there is one and stays without it; lowering onto an
// occupied space is refused.
TEST_F(ComporRampaMuelle, TheRampMovesOverItsTicksCarryingAndClearing)
{
    struct Caso {
        const char* nombre;
        const char* claves;
        bool escapa;
    } casos[] = {
        {"with POS_ESCAPE", ".POS_ESCAPE [ .XYZ ( 280 50 0 ) ]", true},
        {"without POS_ESCAPE", "", false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ComporRampa* c = Rampa(kPosiciones + " " + k.claves);
        ASSERT_NE(c, nullptr);
        Bicho* encima = Personaje(150.0f, 50.0f, RAMPA);
        Bicho* debajo = Personaje(150.0f, 0.0f, DEBAJO);
        EXPECT_EQ(Evento(ComporRampa::EVENTO_BAJA), 1);
        EXPECT_EQ(c->datos.estado, DatosRampa::BAJANDO);
        EXPECT_FALSE(Poligono(DEBAJO).IsTransitable());
        EXPECT_EQ(c->datos.tramoRampa->vecino, nullptr) << "no way onto the moving ramp";
        if (k.escapa) {
            EXPECT_EQ(debajo->GetPoligono(), &Poligono(CONEXION));
            EXPECT_FLOAT_EQ(debajo->GetPosicion().x, 280.0f);
            EXPECT_TRUE(debajo->IsEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO));
        } else {
            EXPECT_EQ(debajo->GetPoligono(), &Poligono(DEBAJO));
            EXPECT_FLOAT_EQ(debajo->GetPosicion().x, 150.0f);
        }
        Avanza(c, 30);
        EXPECT_NEAR(c->datos.alturaLibre1, 25.0f, 1e-3f) << "half way down at half the ticks";
        EXPECT_NEAR(encima->GetPosicion().z, 37.5f, 1e-3f) << "kept on the surface";
        Avanza(c, 29);
        EXPECT_EQ(c->datos.estado, DatosRampa::BAJANDO);
        Avanza(c, 1);
        EXPECT_EQ(c->datos.estado, DatosRampa::BAJADA);
        // Standing still, it records no more changes of its floors for the saved game.
        const size_t cambios = escenas->mundo.Gestores().GetCambiosSectores()->GetCambios().size();
        Avanza(c, 10);
        EXPECT_EQ(escenas->mundo.Gestores().GetCambiosSectores()->GetCambios().size(), cambios);
        EXPECT_NEAR(encima->GetPosicion().z, 25.0f, 1e-3f);
        EXPECT_EQ(encima->GetPoligono(), &Poligono(RAMPA));
        EXPECT_EQ(c->datos.tramoRampa->vecino, &Poligono(CONEXION));

        EXPECT_EQ(Evento(ComporRampa::EVENTO_SUBE), 1);
        EXPECT_FLOAT_EQ(c->datos.tramoRampa->salto, c->datos.desnivelOriginal);
        Avanza(c, 60);
        EXPECT_EQ(c->datos.estado, DatosRampa::SUBIDA);
        EXPECT_NEAR(encima->GetPosicion().z, 50.0f, 1e-3f);
        EXPECT_TRUE(Poligono(DEBAJO).IsTransitable());

        Poligono(DEBAJO).flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
        EXPECT_EQ(Evento(ComporRampa::EVENTO_BAJA), 0) << "the space under it is occupied";
        EXPECT_EQ(c->datos.estado, DatosRampa::SUBIDA);
        Poligono(DEBAJO).flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
    }
}

// The drawn lid: raised, its effect spans the lid and 40 past its far corner and the ramp is shown
// 5 under the lid's first corner; moving or lowered, the far corner's height follows the free end
// (never above the first corner), the effect spans the lid and follows the surface through its
// corners, and the display position is the owner's own.
TEST_F(ComporRampaMuelle, TheLidFollowsTheRampsFreeEnd)
{
    ComporRampa* c = Rampa(kPosiciones);
    ASSERT_NE(c, nullptr);
    rampa->SetAnimador(new Animador);
    Avanza(c, 1);
    const Animador* animador = rampa->GetAnimador();
    ASSERT_NE(animador, nullptr);
    const Animador::EfectoGrafico& efecto = animador->GetEfectoGrafico();
    EXPECT_FLOAT_EQ(efecto.valor, 5.0f);
    EXPECT_FLOAT_EQ(efecto.xDesde, 100.0f);
    EXPECT_FLOAT_EQ(efecto.xHasta, 240.0f);
    EXPECT_FLOAT_EQ(efecto.yDesde, 0.0f);
    EXPECT_FLOAT_EQ(efecto.yHasta, 100.0f);
    EXPECT_FALSE(efecto.conPlano);
    ASSERT_NE(animador->GetPosicionForzada(), nullptr);
    EXPECT_FLOAT_EQ(animador->GetPosicionForzada()->z, 45.0f);

    EXPECT_EQ(Evento(ComporRampa::EVENTO_BAJA), 1);
    // The surface's height at a point, from the effect's plane.
    const auto Altura = [&](float x, float y) {
        const float* p = efecto.plano;
        return -(p[0] * x + p[1] * y + p[3]) / p[2];
    };
    struct Paso {
        int32_t ticks;
        float esquina;  // the far corner's height after them
    } pasos[] = {{30, 25.0f}, {30, 0.0f}};
    for (const Paso& paso : pasos) {
        SCOPED_TRACE(paso.ticks);
        Avanza(c, paso.ticks);
        EXPECT_NEAR(c->datos.tapa[2].z, paso.esquina, 1e-3f);
        EXPECT_FLOAT_EQ(efecto.xHasta, 200.0f);
        ASSERT_TRUE(efecto.conPlano);
        EXPECT_GT(efecto.plano[2], 0.0f) << "its normal points up";
        EXPECT_NEAR(Altura(100.0f, 0.0f), 50.0f, 1e-3f);
        EXPECT_NEAR(Altura(200.0f, 100.0f), paso.esquina, 1e-3f);
        EXPECT_NEAR(Altura(150.0f, 60.0f), 50.0f - 0.6f * (50.0f - paso.esquina), 1e-3f);
        EXPECT_EQ(animador->GetPosicionForzada(), nullptr);
    }
}

// A ramp saved half way down loads field by field and goes on from there; a short block, a state
// out of range or an edge index beyond the ramp's ring is refused and leaves the behaviour released.
TEST_F(ComporRampaMuelle, ASavedRampLoadsFieldByFieldAndBadSavesAreRefused)
{
    ComporRampa* c = Rampa(kPosiciones);
    ASSERT_NE(c, nullptr);
    Evento(ComporRampa::EVENTO_BAJA);
    Avanza(c, 20);
    const std::vector<uint8_t> bytes = Graba(*c);
    ASSERT_FALSE(bytes.empty());

    ComporRampa copia;
    ASSERT_EQ(Carga(copia, bytes), 0);
    EXPECT_EQ(copia.datos.estado, DatosRampa::BAJANDO);
    EXPECT_EQ(copia.datos.ticks, 20);
    EXPECT_EQ(copia.datos.tramoRampa, c->datos.tramoRampa);
    EXPECT_EQ(copia.datos.poligonoPlataforma, &Poligono(PLATAFORMA));
    EXPECT_FLOAT_EQ(copia.datos.alturaLibre1, c->datos.alturaLibre1);
    EXPECT_FLOAT_EQ(copia.datos.tapa[2].z, c->datos.tapa[2].z);
    EXPECT_EQ(Graba(copia), bytes);

    // Bad saves written from the ramp itself with one field put out of range.
    auto grabaCon = [&](auto cambia) {
        const DatosRampa antes = c->datos;
        cambia(c->datos);
        std::vector<uint8_t> b = Graba(*c);
        c->datos = antes;
        return b;
    };
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> datos;
    } casos[] = {
        {"short", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)},
        {"state 4", grabaCon([](DatosRampa& r) { r.estado = 4; })},
        {"edge index 7", grabaCon([](DatosRampa& r) { r.indiceSiguiente = 7; })},
        {"ticks beyond the movement", grabaCon([](DatosRampa& r) { r.ticks = 61; })},
        {"no ramp polygon", grabaCon([](DatosRampa& r) { r.poligonoRampa = nullptr; })},
    };
    for (Caso& k : casos) {
        ComporRampa mala;
        EXPECT_EQ(Carga(mala, k.datos), 1) << k.nombre;
        EXPECT_FALSE(mala.IsInicializado()) << k.nombre;
    }
}

}  // namespace
