// The facade path requests' pool of 10 and a request's life: set up, bound, stopped, freed; a
// request saved on its way across facades loads back whole into its own pool slot, and bad blocks
// are refused.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Motores/PeticionCamino.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/SemillaFuzz.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Bichos by name and the two facades of the test by their identifiers.
class MundoFachadas : public MundoGrabaCargaBichos {
public:
    MundoFachadas(std::vector<Bicho*> b, std::vector<DescripcionFachada*> f)
        : MundoGrabaCargaBichos(std::move(b), nullptr), fachadas(std::move(f))
    {}
    int32_t ClaveDescripcionFachada(const DescripcionFachada* d) override { return d->id; }
    DescripcionFachada* BuscaDescripcionFachada(int32_t clave) override
    {
        for (DescripcionFachada* d : fachadas)
            if (d->id == clave) return d;
        return nullptr;
    }
    // One gutter, named "CANALON".
    const char* NombreCable(const Cable* c) override { return c == canalon ? "CANALON" : ""; }
    Cable* BuscaCable(const char* nombre) override { return std::strcmp(nombre, "CANALON") == 0 ? canalon : nullptr; }
    Cable* canalon = nullptr;

private:
    std::vector<DescripcionFachada*> fachadas;
};

}  // namespace

TEST(PeticionCamino, APoolOfTenRefusesTheEleventh)
{
    EXPECT_EQ(CreaPoolPeticionesCamino(0), 1);
    PeticionCamino* p = nullptr;
    EXPECT_EQ(CreaPeticionCamino(p), 1);  // no pool
    ASSERT_EQ(CreaPoolPeticionesCamino(10), 0);
    std::vector<PeticionCamino*> peticiones(10, nullptr);
    for (int32_t i = 0; i < 10; ++i) ASSERT_EQ(CreaPeticionCamino(peticiones[size_t(i)]), 0);
    PeticionCamino* undecima = nullptr;
    EXPECT_EQ(CreaPeticionCamino(undecima), 1);
    EXPECT_EQ(undecima, nullptr);
    EXPECT_EQ(GetPeticionCamino(10), nullptr);

    PeticionCamino* ultima = peticiones[9];
    LiberaPeticionCamino(peticiones[0]);
    EXPECT_EQ(peticiones[0], nullptr);
    EXPECT_EQ(GetPeticionCamino(0), ultima);
    EXPECT_EQ(ultima->indicePool, 0);
    ASSERT_EQ(CreaPeticionCamino(undecima), 0);
    EXPECT_EQ(undecima->indicePool, 9);
    PonPeticionEnPool(3, undecima);  // already held: ignored
    EXPECT_EQ(GetPeticionCamino(9), undecima);
    LiberaPoolPeticionesCamino();
    EXPECT_EQ(GetNumPeticionesCamino(), 0);
}

// A world torn down after its mission's pool went (or was made anew for another world) still
// frees its requests: each stays whole until its holder frees it, and none is freed twice.
TEST(PeticionCamino, ARequestHeldWhenThePoolGoesStaysWholeUntilItsHolderFreesIt)
{
    ASSERT_EQ(CreaPoolPeticionesCamino(10), 0);
    const int32_t sueltasAntes = GetNumPeticionesCaminoSueltas();
    PeticionCamino* retenida = nullptr;
    PeticionCamino* otra = nullptr;
    ASSERT_EQ(CreaPeticionCamino(retenida), 0);
    ASSERT_EQ(CreaPeticionCamino(otra), 0);
    ASSERT_EQ(retenida->Inicializa(), 0);
    LiberaPeticionCamino(otra);
    // Made anew, as for the next mission: the held request is let go of, not deleted.
    ASSERT_EQ(CreaPoolPeticionesCamino(10), 0);
    EXPECT_EQ(GetNumPeticionesCamino(), 0);
    EXPECT_EQ(GetNumPeticionesCaminoSueltas(), sueltasAntes + 1);
    EXPECT_EQ(retenida->configurada, 1);
    EXPECT_NE(retenida->GetRuta(), nullptr);
    // The new pool's requests are its own; the old one is freed apart from them.
    PeticionCamino* nueva = nullptr;
    ASSERT_EQ(CreaPeticionCamino(nueva), 0);
    EXPECT_EQ(nueva->indicePool, 0);
    retenida->QuitaBicho();
    retenida->Libera();
    LiberaPeticionCamino(retenida);
    EXPECT_EQ(retenida, nullptr);
    EXPECT_EQ(GetNumPeticionesCaminoSueltas(), sueltasAntes);
    EXPECT_EQ(GetPeticionCamino(0), nueva);
    LiberaPeticionCamino(nueva);
    EXPECT_EQ(GetNumPeticionesCamino(), 0);
    LiberaPoolPeticionesCamino();
    EXPECT_EQ(GetNumPeticionesCaminoSueltas(), sueltasAntes);
}

TEST(PeticionCamino, SetUpBindingAndStop)
{
    PeticionCamino p;
    Bicho b;
    EXPECT_EQ(p.SetBicho(&b), 1);  // not set up
    ASSERT_EQ(p.Inicializa(), 0);
    EXPECT_EQ(p.SetBicho(nullptr), 1);
    ASSERT_EQ(p.SetBicho(&b), 0);
    EXPECT_EQ(p.GetBicho(), &b);
    p.accionFinal = PeticionCamino::ACCION_VALLA;
    p.GetRuta()->pasos.resize(2);
    p.Detiene();
    EXPECT_EQ(p.accionFinal, PeticionCamino::SIN_ACCION);
    EXPECT_EQ(p.GetRuta()->GetNumPasos(), 0);
    EXPECT_TRUE(p.QuitaBicho());
    EXPECT_FALSE(p.QuitaBicho());
    p.Libera();
    EXPECT_EQ(p.GetRuta(), nullptr);
}

TEST(PeticionCamino, ARequestSavedOnItsWayLoadsBackIntoItsOwnSlot)
{
    Bicho escalador, valla;
    escalador.SetNombre("ESCALADOR");
    valla.SetNombre("VALLA");
    DescripcionFachada norte, este;
    norte.id = 4;
    este.id = 9;
    MundoFachadas mundo({&escalador, &valla}, {&norte, &este});
    ASSERT_EQ(CreaPoolPeticionesCamino(10), 0);
    std::vector<PeticionCamino*> peticiones(3, nullptr);
    for (PeticionCamino*& p : peticiones) ASSERT_EQ(CreaPeticionCamino(p), 0);
    PeticionCamino* p = peticiones[2];
    ASSERT_EQ(p->Inicializa(), 0);
    ASSERT_EQ(p->SetBicho(&escalador), 0);
    RutaFachada& r = *p->GetRuta();
    r.escenario = 2;
    r.fachadaInicio = &norte;
    r.fin[0] = 30.0f;
    r.pasos.resize(1);
    r.pasos[0].fachada = &este;
    r.pasos[0].lado = 1;
    r.pasos[0].cruce[1] = 12.5f;
    p->GetSeguidor().SetRuta(&r);
    p->GetSeguidor().SetVelocidad(3.0f);
    p->estado = 1;
    p->iniciada = 1;
    p->accionFinal = PeticionCamino::ACCION_VALLA;
    p->objetoFinal = &valla;
    const auto graba = [](PeticionCamino* x) { return [x](int32_t d, FlujoGrabaCarga* f) { return x->Graba(d, f); }; };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(graba(p));
    // The saved route bundles' fuzz seeds (first byte 1: a facade request); without a world its
    // facades are not found, so a copy without them loads there whole.
    EscribeSemillaFuzz("BRDL_SEMILLAS_RUTAS_VEHICULO", "peticion_fachadas", 1, bytes);
    {
        r.fachadaInicio = nullptr;
        r.pasos[0].fachada = nullptr;
        EscribeSemillaFuzz("BRDL_SEMILLAS_RUTAS_VEHICULO", "peticion_sin_fachadas", 1, GrabaEnMemoria(graba(p)));
        r.fachadaInicio = &norte;
        r.pasos[0].fachada = &este;
    }

    ASSERT_EQ(CreaPoolPeticionesCamino(10), 0);
    auto* cargada = new PeticionCamino;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(graba(cargada), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    ASSERT_EQ(PonPeticionEnPool(cargada->indicePool, cargada), 0);
    EXPECT_EQ(GetPeticionCamino(2), cargada);
    EXPECT_EQ(GrabaEnMemoria(graba(cargada)), bytes);
    EXPECT_EQ(cargada->GetBicho(), &escalador);
    EXPECT_EQ(cargada->objetoFinal, &valla);
    ASSERT_NE(cargada->GetRuta(), nullptr);
    EXPECT_EQ(cargada->GetRuta()->fachadaInicio, &norte);
    ASSERT_EQ(cargada->GetRuta()->GetNumPasos(), 1);
    EXPECT_EQ(cargada->GetRuta()->pasos[0].fachada, &este);
    EXPECT_EQ(cargada->GetRuta()->pasos[0].cruce[1], 12.5f);
    EXPECT_EQ(cargada->GetSeguidor().GetVelocidad(), 3.0f);
    // A new request takes the first free slot.
    PeticionCamino* nueva = nullptr;
    ASSERT_EQ(CreaPeticionCamino(nueva), 0);
    EXPECT_EQ(nueva->indicePool, 0);

    // Bad blocks leave the request unconfigured. From the start: configured 0, bound 1, state 2,
    // in pool 6, slot 7, started 11, action running 12, action 13, route presence 17, route
    // configured 21, scenario 22, start facade 26, start and end points 30, step count 54.
    std::vector<uint8_t> pasosDeMas = bytes;
    pasosDeMas[54 + 3] = 0x20;
    std::vector<uint8_t> fachadaDesconocida = bytes;
    fachadaDesconocida[26] = 77;
    std::vector<uint8_t> accionRara = bytes;
    accionRara[13] = 8;  // the object is not read: the bytes left over are not the failure
    std::vector<uint8_t> cortada(bytes.begin(), bytes.end() - 2);
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> datos;
    };
    for (const Caso& c : {Caso{"more steps than bytes", pasosDeMas}, Caso{"an unknown facade", fachadaDesconocida},
                          Caso{"an end action out of range", accionRara}, Caso{"cut", cortada}}) {
        SCOPED_TRACE(c.nombre);
        PeticionCamino x;
        EXPECT_NE(CargaDeMemoria(graba(&x), c.datos), 0);
        EXPECT_EQ(x.configurada, 0);
        EXPECT_EQ(x.GetRuta(), nullptr);
    }
    // Its own slot taken: the pool does not take it.
    PeticionCamino x;
    ASSERT_EQ(CargaDeMemoria(graba(&x), bytes), 0);
    x.indicePool = 0;
    EXPECT_EQ(PonPeticionEnPool(x.indicePool, &x), 1);
    LiberaPoolPeticionesCamino();
}

// A request whose way ends on a gutter keeps the gutter itself, found again by its name, not a
// bicho; one ending at a fence keeps the fence's bicho.
TEST(PeticionCamino, TheEndObjectLoadsBackAsAGutterOrAFence)
{
    Bicho escalador, valla;
    escalador.SetNombre("ESCALADOR");
    valla.SetNombre("VALLA");
    Cable canalon;
    MundoFachadas mundo({&escalador, &valla}, {});
    mundo.canalon = &canalon;
    struct Caso {
        int32_t accion;
        void* objeto;
    };
    for (const Caso& c : {Caso{PeticionCamino::ACCION_PALO, &canalon}, Caso{PeticionCamino::ACCION_VALLA, &valla}}) {
        SCOPED_TRACE(c.accion);
        PeticionCamino p;
        ASSERT_EQ(p.Inicializa(), 0);
        ASSERT_EQ(p.SetBicho(&escalador), 0);
        p.accionFinal = c.accion;
        p.objetoFinal = c.objeto;
        const auto graba = [](PeticionCamino* x) {
            return [x](int32_t d, FlujoGrabaCarga* f) { return x->Graba(d, f); };
        };
        const std::vector<uint8_t> bytes = GrabaEnMemoria(graba(&p));
        PeticionCamino cargada;
        ASSERT_EQ(CargaDeMemoria(graba(&cargada), bytes), 0);
        EXPECT_EQ(cargada.accionFinal, c.accion);
        EXPECT_EQ(cargada.objetoFinal, c.objeto);
    }
}
