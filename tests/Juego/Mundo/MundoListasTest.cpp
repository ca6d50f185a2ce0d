// The world's role lists: adds and removes queued during a tick and applied at its end, the
// exclusion rules between lists and the steps that go with entering and leaving them, the
// refusals that leave no mark behind, and the visit stamps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mundo/MundoPrueba.h"

namespace {

class MundoListas : public PruebaMundo {};

TEST_F(MundoListas, UnBichoEntraEnElMundoAlFinalDelTick)
{
    EXPECT_FALSE(mundo.AnadeBicho(nullptr));
    BichoFalso* b = NuevoBicho();
    EXPECT_TRUE(mundo.AnadeBicho(B(b)));
    EXPECT_EQ(b->marcas, MARCA_EN_MUNDO) << "the mark is set at once";
    EXPECT_TRUE(mundo.Listas().GetBichos().EstaraEnLista(B(b))) << "lookups see the queued add";
    EXPECT_FALSE(EnLista(mundo.Listas().GetBichos(), b)) << "a walk of the list does not, until the end of the tick";
    EXPECT_FALSE(mundo.AnadeBicho(B(b))) << "already in the world";
    mundo.AplicaOperacionesListas();
    EXPECT_TRUE(EnLista(mundo.Listas().GetBichos(), b));
    EXPECT_EQ(mundo.Listas().GetBichos().GetElementos().GetCuenta(), 1);
}

TEST_F(MundoListas, SinCaraDeEntidadesElMundoNoTomaNada)
{
    Mundo solo;
    BichoFalso b;
    DummyFalso d;
    EnteFalso e;
    EXPECT_FALSE(solo.AnadeBicho(B(&b)));
    EXPECT_FALSE(solo.RegistraDummy(D(&d)));
    EXPECT_FALSE(solo.AnadeEnte(E(&e)));
    EXPECT_EQ(b.marcas, 0);
    EXPECT_TRUE(solo.Listas().GetBichos().pendientes.IsVacia());
}

// Sequences of requests on one role list within one tick, for a bicho in the list or not.
TEST_F(MundoListas, AnadirYQuitarEnUnMismoTick)
{
    struct Caso {
        const char* nombre;
        bool enListaAntes;
        std::string peticiones;  // 'a' AnadeBichoListas, 'q' QuitaBichoListas
        bool enListaDespues;
    };
    const Caso casos[] = {
        {"anade", false, "a", true}, {"anade_y_quita", false, "aq", false},     {"quita_y_anade", true, "qa", true},
        {"quita", true, "q", false}, {"anade_quita_anade", false, "aqa", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BichoFalso* b = BichoEnMundo(c.enListaAntes ? LISTA_CHOC : 0);
        for (char p : c.peticiones)
            p == 'a' ? !mundo.AnadeBichoListas(B(b), LISTA_CHOC) : mundo.QuitaBichoListas(B(b), LISTA_CHOC);
        EXPECT_EQ(EnLista(mundo.Listas().GetListaChoc(), b), c.enListaAntes) << "nothing moves during the tick";
        EXPECT_EQ((b->bitsListas & LISTA_CHOC) != 0, c.enListaDespues) << "the bits tell what will be";
        mundo.AplicaOperacionesListas();
        EXPECT_EQ(EnLista(mundo.Listas().GetListaChoc(), b), c.enListaDespues);
        EXPECT_EQ(mundo.Listas().GetListaChoc().GetElementos().GetCuenta(), c.enListaDespues ? 1 : 0);
        mundo.BorraBicho(B(b));
        mundo.ProcesaBichosBorrados();
        mundo.AplicaOperacionesListas();
    }
}

TEST_F(MundoListas, CadaRolTieneSuListaYSuBit)
{
    // One call asking for every list gets them all, FLAS and FLAE included.
    BichoFalso* b = BichoEnMundo(LISTAS_TODAS);
    EXPECT_EQ(b->bitsListas, LISTAS_TODAS);
    for (const RolPrueba& rol : ROLES_PRUEBA) EXPECT_TRUE(EnLista((mundo.Listas().*rol.lista)(), b)) << rol.nombre;
    EXPECT_TRUE(mundo.QuitaBichoListas(B(b), LISTAS_TODAS));
    mundo.AplicaOperacionesListas();
    for (const RolPrueba& rol : ROLES_PRUEBA) EXPECT_FALSE(EnLista((mundo.Listas().*rol.lista)(), b)) << rol.nombre;
    EXPECT_EQ(b->bitsListas, 0);
}

TEST_F(MundoListas, ReglasDeExclusionEntreListasDeDestello)
{
    struct Caso {
        const char* nombre;
        uint16_t bitsAntes;
        uint16_t pedidos;
        uint16_t bitsDespues;
        int32_t respuesta;
        int siluetasCreadas;
    };
    const Caso casos[] = {
        {"flas_solo", 0, LISTA_FLAS, LISTA_FLAS, 0, 1},
        {"flae_solo", 0, LISTA_FLAE, LISTA_FLAE, 0, 1},
        {"ambas_de_una_vez", 0, LISTA_FLAS | LISTA_FLAE, LISTA_FLAS | LISTA_FLAE, 0, 2},
        {"flae_con_flas", LISTA_FLAS, LISTA_FLAE, LISTA_FLAS, 1, 0},
        {"flas_con_flae", LISTA_FLAE, LISTA_FLAS, LISTA_FLAE, 1, 0},
        {"flae_con_flas_y_otra", LISTA_FLAS, LISTA_FLAE | LISTA_VISI, LISTA_FLAS | LISTA_VISI, 0, 0},
        {"otra_lista_no_cuenta", LISTA_CHOC, LISTA_FLAE, LISTA_CHOC | LISTA_FLAE, 0, 1},
        {"bit_que_ya_tiene", LISTA_CHOC, LISTA_CHOC, LISTA_CHOC, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BichoFalso* b = BichoEnMundo(c.bitsAntes);
        const int creadasAntes = b->siluetasCreadas;
        EXPECT_EQ(mundo.AnadeBichoListas(B(b), c.pedidos), c.respuesta == 0);
        EXPECT_EQ(b->bitsListas, c.bitsDespues);
        EXPECT_EQ(b->siluetasCreadas - creadasAntes, c.siluetasCreadas);
        mundo.AplicaOperacionesListas();
        for (const RolPrueba& rol : ROLES_PRUEBA)
            EXPECT_EQ(EnLista((mundo.Listas().*rol.lista)(), b), (c.bitsDespues & rol.bit) != 0) << rol.nombre;
        mundo.BorraBicho(B(b));
        mundo.ProcesaBichosBorrados();
        mundo.AplicaOperacionesListas();
    }
}

TEST_F(MundoListas, UnBitQueSobraOFaltaNoEncolaNada)
{
    BichoFalso* b = BichoEnMundo(LISTA_SELE);
    EXPECT_FALSE(mundo.AnadeBichoListas(B(b), LISTA_SELE));
    EXPECT_TRUE(mundo.Listas().GetListaSele().pendientes.IsVacia());
    EXPECT_FALSE(mundo.QuitaBichoListas(B(b), LISTA_EJEC));
    EXPECT_TRUE(mundo.Listas().GetListaEjec().pendientes.IsVacia());
    BichoFalso* sinListas = BichoEnMundo();
    EXPECT_TRUE(mundo.QuitaBichoListas(B(sinListas), LISTAS_TODAS)) << "in no list at all";
    BichoFalso* fuera = NuevoBicho();
    EXPECT_FALSE(mundo.AnadeBichoListas(B(fuera), LISTA_SELE)) << "not in the world";
    EXPECT_FALSE(mundo.QuitaBichoListas(B(fuera), LISTA_SELE));
    EXPECT_EQ(fuera->bitsListas, 0);
}

class CreadorFalso : public AvisosListaEsqu {
public:
    void QuitaBicho(CuerpoBicho* b) override { avisos.push_back({"quita", b}); }
    void AnadeBicho(CuerpoBicho* b) override { avisos.push_back({"anade", b}); }
    struct Aviso {
        std::string que;
        CuerpoBicho* bicho;
    };
    std::vector<Aviso> avisos;
};

TEST_F(MundoListas, EntrarYSalirDeEsquYDeLasListasDeDestelloAvisa)
{
    CreadorFalso creador;
    PonPropio(mundo.Gestores().GetCreadorTramosPared(), reinterpret_cast<CreadorTramosPared*>(&creador), &creador,
              [](CreadorTramosPared*) {});
    BichoFalso* b = BichoEnMundo();
    mundo.AnadeBichoListas(B(b), LISTA_ESQU | LISTA_FLAS);
    ASSERT_EQ(creador.avisos.size(), 1u);
    EXPECT_EQ(creador.avisos[0].que, "quita") << "the builder drops a bicho that enters ESQU";
    EXPECT_EQ(b->siluetasCreadas, 1);
    mundo.QuitaBichoListas(B(b), LISTA_ESQU | LISTA_FLAS);
    ASSERT_EQ(creador.avisos.size(), 2u);
    EXPECT_EQ(creador.avisos[1].que, "anade");
    EXPECT_EQ(creador.avisos[1].bicho, B(b));
    EXPECT_EQ(b->siluetasApagadas, 1);
    EXPECT_EQ(b->siluetasLiberadas, 1);
    mundo.Gestores().GetCreadorTramosPared().reset();
    // Without a builder the list still changes.
    mundo.AnadeBichoListas(B(b), LISTA_ESQU);
    EXPECT_EQ(b->bitsListas, LISTA_ESQU);
}

// A request that the queue refuses leaves no bit and no mark: they keep telling what the lists
// will hold.
TEST_F(MundoListas, UnaPeticionRechazadaNoDejaMarcas)
{
    BichoFalso* nuevo = NuevoBicho();
    ++mundo.Listas().GetBichos().pendientes.bloqueo;
    EXPECT_FALSE(mundo.AnadeBicho(B(nuevo)));
    EXPECT_EQ(nuevo->marcas, 0);
    --mundo.Listas().GetBichos().pendientes.bloqueo;

    BichoFalso* b = BichoEnMundo(LISTA_VISI);
    ++mundo.Listas().GetListaChoc().pendientes.bloqueo;
    ++mundo.Listas().GetListaVisi().pendientes.bloqueo;
    EXPECT_TRUE(mundo.AnadeBichoListas(B(b), LISTA_CHOC | LISTA_OCLU)) << "OCLU was taken";
    EXPECT_EQ(b->bitsListas, LISTA_VISI | LISTA_OCLU);
    EXPECT_FALSE(mundo.QuitaBichoListas(B(b), LISTA_VISI));
    EXPECT_EQ(b->bitsListas, LISTA_VISI | LISTA_OCLU) << "still in VISI";
    --mundo.Listas().GetListaChoc().pendientes.bloqueo;
    --mundo.Listas().GetListaVisi().pendientes.bloqueo;
    mundo.AplicaOperacionesListas();
    EXPECT_FALSE(EnLista(mundo.Listas().GetListaChoc(), b));
    EXPECT_TRUE(EnLista(mundo.Listas().GetListaOclu(), b));
    EXPECT_TRUE(EnLista(mundo.Listas().GetListaVisi(), b));

    // The same when the pool has no node to give.
    BichoFalso* otro = NuevoBicho();
    const int32_t tam = g_PoolNodosOperacion.GetTamElemento();
    const int32_t porBloque = g_PoolNodosOperacion.GetElementosPorBloque();
    g_PoolNodosOperacion.LiberaTodo();
    EXPECT_FALSE(mundo.AnadeBicho(B(otro)));
    EXPECT_EQ(otro->marcas, 0);
    EXPECT_FALSE(mundo.AnadeBichoListas(B(b), LISTA_SELE));
    EXPECT_EQ(b->bitsListas & LISTA_SELE, 0);
    ASSERT_EQ(g_PoolNodosOperacion.Inicializa(tam, porBloque), 0);
    operacionesAntes = 0;
}

TEST_F(MundoListas, ParpadeoSinPruebaDePertenencia)
{
    BichoFalso* b = BichoEnMundo();
    EXPECT_FALSE(mundo.AnadeBichoParpadeo(nullptr));
    EXPECT_TRUE(mundo.AnadeBichoParpadeo(B(b)));
    mundo.AplicaOperacionesListas();
    EXPECT_TRUE(EnLista(mundo.Listas().GetListaParpadeo(), b));
    EXPECT_TRUE(mundo.QuitaBichoParpadeo(B(b)));
    mundo.AplicaOperacionesListas();
    EXPECT_FALSE(EnLista(mundo.Listas().GetListaParpadeo(), b));
}

TEST_F(MundoListas, LasMarcasDeVisitaVuelvenAUnoSinDejarNingunBichoVisitado)
{
    mundo.PonValoresIniciales();
    mundo.SetEntidades(&entidades);
    EXPECT_EQ(mundo.GetMarcaVisita(), 1u);
    EXPECT_EQ(mundo.GetMarcaRecorrido(), 1u);
    BichoFalso* miembro = BichoEnMundo();
    BichoFalso* recienLlegado = NuevoBicho();
    ASSERT_TRUE(mundo.AnadeBicho(B(recienLlegado)));  // still queued
    mundo.SetMarcaVisita(0xFFFFFFFEu);
    EXPECT_EQ(mundo.AvanzaMarcaVisita(), 0xFFFFFFFFu);
    mundo.MarcaVisitaBicho(B(miembro));
    mundo.MarcaVisitaBicho(B(recienLlegado));
    EXPECT_TRUE(mundo.IsBichoVisitado(B(miembro)));
    EXPECT_EQ(mundo.AvanzaMarcaVisita(), 1u) << "restarts at 1 after 0xFFFFFFFF";
    EXPECT_EQ(miembro->marcaVisita, 0u);
    EXPECT_EQ(recienLlegado->marcaVisita, 0u);
    // A full round later no bicho carries the stamp that comes up.
    for (uint32_t marca = 1; marca < 3; ++marca) {
        EXPECT_FALSE(mundo.IsBichoVisitado(B(miembro)));
        EXPECT_FALSE(mundo.IsBichoVisitado(B(recienLlegado)));
        mundo.AvanzaMarcaVisita();
    }

    mundo.SetMarcaRecorrido(0xFFFFFFFFu);
    EXPECT_EQ(mundo.AvanzaMarcaRecorrido(), 1u);
    EXPECT_EQ(mundo.AvanzaMarcaRecorrido(), 2u);
}

}  // namespace
