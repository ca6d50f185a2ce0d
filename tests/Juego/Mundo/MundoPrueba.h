#pragma once
// A world with small stand-ins for what it holds: plain records for bichos, dummies and entes that
// the world reaches through its entity face, each counting what the world did to it (deletions
// above all, so that deleting twice shows as a count of 2), and recording services.
//
// The stand-ins are handed to the world as opaque pointers of the classes it declares; only this
// file turns them back into records.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "Juego/Mundo/Mundo.h"
#include "base/CPoolMemoria.h"

struct DummyFalso;

struct BichoFalso {
    uint16_t bitsListas = 0;
    uint8_t marcas = 0;
    uint32_t marcaVisita = 0;
    DummyFalso* dummy = nullptr;
    int destruido = 0;
    int siluetasCreadas = 0;
    int siluetasApagadas = 0;
    int siluetasLiberadas = 0;
};

struct DummyFalso {
    bool inicializado = true;
    BichoFalso* dueno = nullptr;
    int32_t flags = 0;
    int liberado = 0;
    int desenlazado = 0;
    int destruido = 0;
};

struct EnteFalso {
    uint8_t marca = 0;
    int destruido = 0;
};

inline Bicho* B(BichoFalso* f) { return reinterpret_cast<Bicho*>(f); }
inline Dummy* D(DummyFalso* f) { return reinterpret_cast<Dummy*>(f); }
inline Ente* E(EnteFalso* f) { return reinterpret_cast<Ente*>(f); }
inline BichoFalso* F(const Bicho* b) { return reinterpret_cast<BichoFalso*>(const_cast<Bicho*>(b)); }
inline DummyFalso* F(const Dummy* d) { return reinterpret_cast<DummyFalso*>(const_cast<Dummy*>(d)); }
inline EnteFalso* F(const Ente* e) { return reinterpret_cast<EnteFalso*>(const_cast<Ente*>(e)); }

class EntidadesFalsas : public InterfazEntidadesMundo {
public:
    explicit EntidadesFalsas(Mundo& m) : mundo(m) {}

    uint16_t GetBitsListas(const Bicho* b) override { return F(b)->bitsListas; }
    void SetBitsListas(Bicho* b, uint16_t bits) override { F(b)->bitsListas = bits; }
    uint8_t GetMarcasMundo(const Bicho* b) override { return F(b)->marcas; }
    void SetMarcasMundo(Bicho* b, uint8_t marcas) override { F(b)->marcas = marcas; }
    uint32_t GetMarcaVisita(const Bicho* b) override { return F(b)->marcaVisita; }
    void SetMarcaVisita(Bicho* b, uint32_t marca) override { F(b)->marcaVisita = marca; }
    Dummy* GetDummy(const Bicho* b) override { return F(b)->dummy ? D(F(b)->dummy) : nullptr; }
    void CreaSiluetaFlash(Bicho* b, int32_t) override { ++F(b)->siluetasCreadas; }
    void ActivaSiluetaFlash(Bicho* b, int32_t estado) override
    {
        if (estado == 0) ++F(b)->siluetasApagadas;
    }
    int32_t LiberaSiluetaFlash(Bicho* b) override
    {
        ++F(b)->siluetasLiberadas;
        return 0;
    }
    void RegistraDummyEnMundo(Bicho* b, int32_t estado) override
    {
        Dummy* d = GetDummy(b);
        if (!d) return;
        if (estado)
            mundo.Listas().GetDummiesActivos().Anade(d);
        else
            while (NodoAnillo* n = mundo.Listas().GetDummiesActivos().BuscaValor(d))
                mundo.Listas().GetDummiesActivos().QuitaNodo(n);
    }
    void DestruyeBicho(Bicho* b) override
    {
        ++F(b)->destruido;
        orden.push_back("bicho");
    }

    bool IsInicializado(const Dummy* d) override { return F(d)->inicializado; }
    Bicho* GetDueno(const Dummy* d) override { return F(d)->dueno ? B(F(d)->dueno) : nullptr; }
    int32_t GetFlags(const Dummy* d) override { return F(d)->flags; }
    void SetFlags(Dummy* d, int32_t flags) override { F(d)->flags = flags; }
    void SetMostrado(Dummy* d, bool mostrado) override
    {
        F(d)->flags = mostrado ? F(d)->flags | DUMMY_MOSTRADO : F(d)->flags & ~DUMMY_MOSTRADO;
    }
    void LiberaDummy(Dummy* d) override { ++F(d)->liberado; }
    void DesenlazaReferencias(Dummy* d) override { ++F(d)->desenlazado; }
    void DestruyeDummy(Dummy* d) override
    {
        ++F(d)->destruido;
        orden.push_back("dummy");
    }

    uint8_t GetMarca(const Ente* e) override { return F(e)->marca; }
    void SetMarca(Ente* e, uint8_t marca) override { F(e)->marca = marca; }
    void DestruyeEnte(Ente* e) override
    {
        ++F(e)->destruido;
        orden.push_back("ente");
    }

    Mundo& mundo;
    // What was destroyed, in order.
    std::vector<std::string> orden;
};

class ServiciosFalsos : public ServiciosMundo {
public:
    bool HayVisores() override { return visores; }
    Bicho* GetBichoPuntoRaton() override { return puntoRaton; }
    void QuitaBichoPuntoRaton() override { puntoRaton = nullptr; }
    void ReiniciaCamaraBajoRaton() override { ++camarasReiniciadas; }

    bool visores = true;
    Bicho* puntoRaton = nullptr;
    int camarasReiniciadas = 0;
};

// The nine role lists with their bits.
struct RolPrueba {
    uint16_t bit;
    ListaDiferida<Bicho*>& (ListasMundo::*lista)();
    const char* nombre;
};
inline const RolPrueba ROLES_PRUEBA[] = {
    {LISTA_SELE, &ListasMundo::GetListaSele, "SELE"}, {LISTA_SELP, &ListasMundo::GetListaSelp, "SELP"},
    {LISTA_VISI, &ListasMundo::GetListaVisi, "VISI"}, {LISTA_CHOC, &ListasMundo::GetListaChoc, "CHOC"},
    {LISTA_OCLU, &ListasMundo::GetListaOclu, "OCLU"}, {LISTA_ESQU, &ListasMundo::GetListaEsqu, "ESQU"},
    {LISTA_EJEC, &ListasMundo::GetListaEjec, "EJEC"}, {LISTA_FLAS, &ListasMundo::GetListaFlas, "FLAS"},
    {LISTA_FLAE, &ListasMundo::GetListaFlae, "FLAE"},
};

// A world over the pools (started by the tests' environment), remembering how many nodes were
// taken before the test, so that a test can check that the world gave back its own.
class PruebaMundo : public ::testing::Test {
protected:
    PruebaMundo()
    {
        nodosAntes = g_PoolNodosLista.GetEnUso();
        operacionesAntes = g_PoolNodosOperacion.GetEnUso();
        mundo.SetEntidades(&entidades);
        mundo.SetServicios(&servicios);
    }

    BichoFalso* NuevoBicho()
    {
        bichosFalsos.emplace_back();
        return &bichosFalsos.back();
    }
    // A bicho in the world (the add applied) with the given role lists.
    BichoFalso* BichoEnMundo(uint16_t listas = 0)
    {
        BichoFalso* b = NuevoBicho();
        EXPECT_TRUE(mundo.AnadeBicho(B(b)));
        if (listas) mundo.AnadeBichoListas(B(b), listas);
        mundo.AplicaOperacionesListas();
        return b;
    }
    DummyFalso* NuevoDummy(BichoFalso* dueno)
    {
        dummiesFalsos.emplace_back();
        DummyFalso* d = &dummiesFalsos.back();
        d->dueno = dueno;
        if (dueno) dueno->dummy = d;
        return d;
    }

    bool EnLista(ListaDiferida<Bicho*>& lista, BichoFalso* b) { return lista.GetElementos().Contiene(B(b)); }
    int32_t NodosDelMundo() const { return g_PoolNodosLista.GetEnUso() - nodosAntes; }
    int32_t OperacionesDelMundo() const { return g_PoolNodosOperacion.GetEnUso() - operacionesAntes; }

    // The world is declared last so that it is torn down first, while what it reaches still
    // exists.
    std::deque<BichoFalso> bichosFalsos;
    std::deque<DummyFalso> dummiesFalsos;
    std::deque<EnteFalso> entesFalsos;
    int32_t nodosAntes = 0;
    int32_t operacionesAntes = 0;
    EntidadesFalsas entidades{mundo};
    ServiciosFalsos servicios;
    Mundo mundo;
};
