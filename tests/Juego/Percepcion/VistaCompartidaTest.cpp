// Shared vision: sightings reported by the members of a group, targets passed to the free ones,
// members leaving, and the saved block.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Juego/Percepcion/TiposChusma.h"
#include "Juego/Percepcion/VistaCompartida.h"
#include "Juego/Percepcion/VistaPrueba.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using prueba_vista::EscenaVista;

constexpr int32_t GRUPO = 7;

// Save names: the characters of the test, found by name.
class NombresPrueba : public MundoGrabaCargaVacio {
public:
    const char* NombreBicho(const Bicho* b) override { return b ? b->GetNombre() : nullptr; }
    Bicho* BuscaBicho(const char* n) override
    {
        for (Bicho* b : bichos)
            if (std::strcmp(b->GetNombre(), n) == 0) return b;
        return nullptr;
    }
    std::vector<Bicho*> bichos;
};

class VistaCompartidaPrueba : public EscenaVista {
protected:
    void SetUp() override
    {
        EscenaVista::SetUp();
        VistaCompartida::Libera();
        VistaCompartida::Inicializa();
    }
    void TearDown() override
    {
        VistaCompartida::Libera();
        for (Bicho* b : nombres.bichos) VistaCompartida::SetMiembroDe(b, nullptr);
        EscenaVista::TearDown();
    }
    // A member of the group standing at (x, y) with a rifle and a reach of 1000.
    MiembroVistaCompartida& Miembro(const char* nombre, float x, float y, int32_t arma = DISPARO_FUSIL)
    {
        miembros.push_back(std::make_unique<MiembroVistaCompartida>());
        MiembroVistaCompartida& m = *miembros.back();
        m.idGrupo = GRUPO;
        m.tipoArma = arma;
        m.rango = 1000.0f;
        m.dueno = Personaje(nombre, x, y);
        VistaCompartida::SetMiembroDe(m.dueno, &m);
        EXPECT_TRUE(VistaCompartida::AnadeMiembro(GRUPO, &m));
        return m;
    }
    Bicho* Personaje(const char* nombre, float x, float y)
    {
        Bicho* b = NuevoBicho(nombre, x, y);
        b->SetEscenario(0);
        nombres.bichos.push_back(b);
        return b;
    }
    static ReferenciaObjetivo Ref(Bicho* b)
    {
        ReferenciaObjetivo r;
        r.SetBicho(b);
        return r;
    }
    bool Informa(MiembroVistaCompartida& m, Bicho* visto)
    {
        return VistaCompartida::InformaAvistamiento(GRUPO, Ref(visto), &m);
    }
    AvistamientoCompartido* Avistamiento(Bicho* visto)
    {
        return VistaCompartida::BuscaAvistamiento(VistaCompartida::BuscaGrupo(GRUPO), Ref(visto));
    }
    static bool Sigue(const MiembroVistaCompartida& m, const Bicho* b)
    {
        return (m.flags & MIEMBRO_SIGUE) != 0 && m.objetivo.GetBicho() == b;
    }

    std::vector<std::unique_ptr<MiembroVistaCompartida>> miembros;
    NombresPrueba nombres;
};

TEST_F(VistaCompartidaPrueba, TheCasesOfPassingTargets)
{
    struct Caso {
        const char* nombre;
        std::function<void()> prueba;
    };
    const std::vector<Caso> casos = {
        {"one sighting with two seers and a passed target",
         [&] {
             auto& a = Miembro("A", 0, 0);
             auto& b = Miembro("B", 10, 0);
             auto& c = Miembro("C", 20, 0);
             Bicho* t = Personaje("T", 200, 0);
             EXPECT_TRUE(Informa(a, t));
             EXPECT_TRUE(Informa(b, t));
             VistaCompartida::AsignaObjetivos();
             AvistamientoCompartido* s = Avistamiento(t);
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(VistaCompartida::BuscaGrupo(GRUPO)->avistamientos.GetCuenta(), 1);
             EXPECT_EQ(s->videntes.GetCuenta(), 2);
             EXPECT_EQ(s->seguidores.GetCuenta(), 1);
             EXPECT_TRUE(Sigue(c, t));
             EXPECT_FALSE(a.flags & MIEMBRO_SIGUE);  // the seers are left alone
             EXPECT_FALSE(b.flags & MIEMBRO_SIGUE);
         }},
        {"nearer first, then fewer followers",
         [&] {
             auto& a = Miembro("A", 0, 0);
             auto& c = Miembro("C", 0, 0);
             auto& d = Miembro("D", 0, 0);
             Bicho* lejos = Personaje("Lejos", 300, 0);
             Bicho* cerca = Personaje("Cerca", 100, 0);
             Informa(a, lejos);
             Informa(a, cerca);
             VistaCompartida::AsignaObjetivos();
             EXPECT_TRUE(Sigue(c, cerca));
             EXPECT_TRUE(Sigue(d, lejos)) << "fewer followers beats nearer";
         }},
        {"a follower that starts seeing",
         [&] {
             auto& a = Miembro("A", 0, 0);
             auto& c = Miembro("C", 0, 0);
             Bicho* t = Personaje("T", 100, 0);
             Bicho* u = Personaje("U", 150, 0);
             Informa(a, t);
             VistaCompartida::AsignaObjetivos();
             ASSERT_TRUE(Sigue(c, t));
             Informa(c, u);
             EXPECT_FALSE(c.flags & MIEMBRO_SIGUE);
             EXPECT_TRUE(c.objetivo.IsVacia());
             EXPECT_EQ(Avistamiento(t)->seguidores.GetCuenta(), 0);
             EXPECT_TRUE(Avistamiento(u)->videntes.Contiene(&c));
             EXPECT_TRUE(c.flags & MIEMBRO_VE);
         }},
        {"a sighting gone after a tick",
         [&] {
             auto& a = Miembro("A", 0, 0);
             auto& c = Miembro("C", 0, 0);
             Bicho* t = Personaje("T", 100, 0);
             Informa(a, t);
             VistaCompartida::AsignaObjetivos();
             ASSERT_TRUE(Sigue(c, t));
             VistaCompartida::Actualiza();  // reported during the tick: it stays
             ASSERT_NE(Avistamiento(t), nullptr);
             EXPECT_EQ(a.flags & MIEMBRO_VE, 0u);
             VistaCompartida::Actualiza();  // nobody reported it since
             EXPECT_EQ(Avistamiento(t), nullptr);
             EXPECT_FALSE(c.flags & MIEMBRO_SIGUE);
             EXPECT_TRUE(c.objetivo.IsVacia());
         }},
        {"armour only for weapon kind 36",
         [&] {
             auto& a = Miembro("A", 0, 0);
             auto& fusil = Miembro("Fusil", 0, 0, DISPARO_FUSIL);
             auto& bazuca = Miembro("Bazuca", 0, 0, DISPARO_BAZOOKA);
             Bicho* tanque = Personaje("Tanque", 100, 0);
             tanque->PonEstado(PALABRA_CRIATURA, uint32_t(CATEGORIA_BLINDADO));
             Informa(a, tanque);
             VistaCompartida::AsignaObjetivos();
             EXPECT_FALSE(fusil.flags & MIEMBRO_SIGUE);
             EXPECT_TRUE(Sigue(bazuca, tanque));
         }},
        {"kind 0 never",
         [&] {
             auto& a = Miembro("A", 0, 0);
             auto& nada = Miembro("Nada", 0, 0, 0);
             Informa(a, Personaje("T", 100, 0));
             VistaCompartida::AsignaObjetivos();
             EXPECT_EQ(nada.flags, 0u);
         }},
        {"other scenes and the range",
         [&] {
             auto& a = Miembro("A", 0, 0);
             auto& c = Miembro("C", 0, 0);
             Bicho* fuera = Personaje("Fuera", 100, 0);
             fuera->SetEscenario(1);
             fuera->SetPoligono(&otroSuelo);
             Bicho* justo = Personaje("Justo", 1000, 0);  // exactly at the reach
             Informa(a, fuera);
             Informa(a, justo);
             VistaCompartida::AsignaObjetivos();
             EXPECT_FALSE(c.flags & MIEMBRO_SIGUE);
             float d = 0;
             EXPECT_FALSE(VistaCompartida::IsAvistamientoAsignable(Avistamiento(justo), &c, d));
             EXPECT_EQ(d, 1000.0f);
             c.rango = 1000.5f;
             VistaCompartida::AsignaObjetivos();
             EXPECT_TRUE(Sigue(c, justo));
         }},
        {"a repeated group id",
         [&] {
             EXPECT_TRUE(VistaCompartida::CreaGrupo(3));
             EXPECT_FALSE(VistaCompartida::CreaGrupo(3));
             auto& a = Miembro("A", 0, 0);
             EXPECT_TRUE(VistaCompartida::AnadeMiembro(GRUPO, &a));
             EXPECT_EQ(VistaCompartida::BuscaGrupo(GRUPO)->miembros.GetCuenta(), 1);
             EXPECT_FALSE(VistaCompartida::InformaAvistamiento(99, Ref(a.dueno), &a));
         }},
        {"a seer removed",
         [&] {
             auto& a = Miembro("A", 0, 0);
             auto& b = Miembro("B", 0, 0);
             auto& c = Miembro("C", 0, 0);
             auto& d = Miembro("D", 0, 0);
             Bicho* t = Personaje("T", 100, 0);
             Bicho* u = Personaje("U", 120, 0);
             Informa(b, t);
             Informa(a, u);
             // B follows the sighting it alone sees; C follows it too.
             VistaCompartida::AsignaAvistamiento(Avistamiento(t), &b);
             VistaCompartida::AsignaAvistamiento(Avistamiento(t), &c);
             VistaCompartida::QuitaMiembro(GRUPO, &b);
             EXPECT_EQ(Avistamiento(t), nullptr);
             EXPECT_EQ(c.flags & (MIEMBRO_SIGUE | MIEMBRO_RETIRADO), MIEMBRO_RETIRADO);
             EXPECT_TRUE(c.objetivo.IsVacia());
             EXPECT_FALSE(VistaCompartida::BuscaGrupo(GRUPO)->miembros.Contiene(&b));
             // A plain seer that leaves is taken out of every list at once, never read again.
             VistaCompartida::QuitaMiembro(GRUPO, &a);
             EXPECT_FALSE(Avistamiento(u)->videntes.Contiene(&a));
             a.dueno = nullptr;
             VistaCompartida::Actualiza();
             VistaCompartida::AsignaObjetivos();
             (void)d;
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        VistaCompartida::Libera();
        VistaCompartida::Inicializa();
        caso.prueba();
    }
}

TEST_F(VistaCompartidaPrueba, ReleaseForgetsEveryMemberAndThePassesWaitForTheSetUp)
{
    auto& a = Miembro("A", 0, 0);
    auto& c = Miembro("C", 0, 0);
    Informa(a, Personaje("T", 100, 0));
    VistaCompartida::AsignaObjetivos();
    ASSERT_TRUE(c.flags & MIEMBRO_SIGUE);
    VistaCompartida::Libera();
    EXPECT_FALSE(VistaCompartida::IsInicializada());
    EXPECT_EQ(VistaCompartida::GetNumGrupos(), 0);
    EXPECT_EQ(a.flags, 0u);
    EXPECT_EQ(c.flags, 0u);
    EXPECT_TRUE(c.objetivo.IsVacia());
    // Not set up: the passes do nothing and groups can still be made for the next mission.
    VistaCompartida::Actualiza();
    VistaCompartida::AsignaObjetivos();
    EXPECT_EQ(VistaCompartida::Inicializa(), 0);
    EXPECT_TRUE(VistaCompartida::IsInicializada());
}

std::vector<uint8_t> Graba()
{
    FlujoEscrituraMemoria escritura(256, 256);
    EXPECT_EQ(VistaCompartida::GrabaCarga(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    return datos ? std::vector<uint8_t>(datos, datos + n) : std::vector<uint8_t>();
}

TEST_F(VistaCompartidaPrueba, TheBlockKeepsGroupsSightingsSeersAndFollowers)
{
    PonMundoGrabaCarga(&nombres);
    auto& a = Miembro("A", 0, 0);
    auto& c = Miembro("C", 0, 0);
    Bicho* t = Personaje("T", 100, 0);
    Informa(a, t);
    VistaCompartida::AsignaObjetivos();
    ASSERT_TRUE(VistaCompartida::CreaGrupo(2));
    const std::vector<uint8_t> bloque = Graba();

    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bloque.data(), uint32_t(bloque.size()));
    ASSERT_EQ(VistaCompartida::GrabaCarga(CARGA, &lectura), 0);
    EXPECT_EQ(lectura.GetRestantes(), 0u);
    EXPECT_TRUE(VistaCompartida::IsInicializada());
    ASSERT_EQ(VistaCompartida::GetNumGrupos(), 2);
    EXPECT_EQ(VistaCompartida::GetGrupo(0)->id, GRUPO);
    EXPECT_EQ(VistaCompartida::GetGrupo(1)->id, 2);
    EXPECT_EQ(VistaCompartida::BuscaGrupo(GRUPO)->miembros.GetCuenta(), 2);
    AvistamientoCompartido* s = Avistamiento(t);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->videntes.Contiene(&a));
    EXPECT_TRUE(s->seguidores.Contiene(&c));
    EXPECT_EQ(s->flags, AVISTAMIENTO_INFORMADO);
    EXPECT_EQ(Graba(), bloque);

    // A name that finds no member adds no entry; every cut fails.
    VistaCompartida::SetMiembroDe(c.dueno, nullptr);
    lectura.SetDatos(bloque.data(), uint32_t(bloque.size()));
    ASSERT_EQ(VistaCompartida::GrabaCarga(CARGA, &lectura), 0);
    EXPECT_EQ(VistaCompartida::BuscaGrupo(GRUPO)->miembros.GetCuenta(), 1);
    EXPECT_EQ(Avistamiento(t)->seguidores.GetCuenta(), 0);
    for (size_t corto = 0; corto < bloque.size(); ++corto) {
        lectura.SetDatos(bloque.data(), uint32_t(corto));
        EXPECT_EQ(VistaCompartida::GrabaCarga(CARGA, &lectura), 1) << corto;
    }
    std::vector<uint8_t> grande = bloque;
    grande[5] = 0xFF;  // the group count
    grande[6] = 0xFF;
    lectura.SetDatos(grande.data(), uint32_t(grande.size()));
    EXPECT_EQ(VistaCompartida::GrabaCarga(CARGA, &lectura), 1);
    PonMundoGrabaCarga(nullptr);
}

}  // namespace
