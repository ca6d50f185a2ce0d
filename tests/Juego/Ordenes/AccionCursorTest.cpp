// The cursor-action base and the two tables of cursor actions: the rows of each index, the
// making of a table in index order with each row's parameters, an initialisation that fails,
// and the sending of an order through the active panel.
#include "Juego/Ordenes/AccionCursor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int kVacias[] = {0, 23, 31, 32, 33};

bool EsVacia(int i)
{
    for (int v : kVacias)
        if (v == i) return true;
    return false;
}

TEST(TablasAccionesCursor, LasFilasNombranCadaClase)
{
    std::set<std::string> clases;
    for (int32_t i = 0; i < NUM_ACCIONES_CURSOR; ++i) {
        const FilaAccion<AccionCursor>& f = FilasAccionesCursor[i];
        EXPECT_EQ(f.clase == nullptr, EsVacia(i)) << i;
        if (f.clase) {
            EXPECT_EQ(std::string(f.clase).rfind("AccionCursor", 0), 0u) << i;
            clases.insert(f.clase);
        }
    }
    // 88 objects of 84 classes: 48 to 51 share one class, 52 and 53 another.
    EXPECT_EQ(clases.size(), 84u);
    for (int32_t i = 49; i <= 51; ++i) EXPECT_STREQ(FilasAccionesCursor[i].clase, FilasAccionesCursor[48].clase);
    EXPECT_STREQ(FilasAccionesCursor[53].clase, "AccionCursorFuerzaCerradura");
    struct Caso {
        int32_t indice;
        std::vector<int32_t> parametros;
    };
    for (const Caso& c : {Caso{3, {1, 1, 0, 20, 21, 0}}, Caso{6, {165, 164, 2, 8, 1}},
                          Caso{10, {5, 6, 4, 20, 19, 21, 0}}, Caso{12, {13, 28, 29, 0, 0}}, Caso{15, {15, 16, 20, 44}},
                          Caso{24, {48, 49, 20, 104, 21}}, Caso{28, {58, 59, 20, 125, 127}},
                          Caso{39, {73, 72, 149, 150}}, Caso{48, {1}}, Caso{51, {4}}, Caso{1, {}}, Caso{92, {}}}) {
        const FilaAccion<AccionCursor>& f = FilasAccionesCursor[c.indice];
        EXPECT_EQ(std::vector<int32_t>(f.parametros, f.parametros + f.numParametros), c.parametros) << c.indice;
    }
    EXPECT_STREQ(FilasAccionesCursor[1].clase, "AccionCursorVeteAPunto");
    EXPECT_STREQ(FilasAccionesCursor[92].clase, "AccionCursorDejaEscalaSabana");

    EXPECT_EQ(FilasAccionesAuxiliares[0].clase, nullptr);
    EXPECT_STREQ(FilasAccionesAuxiliares[2].clase, "AccionCursorMultipleContextual");
    EXPECT_EQ(std::vector<int32_t>(FilasAccionesAuxiliares[2].parametros, FilasAccionesAuxiliares[2].parametros + 6),
              (std::vector<int32_t>{1, 1, 0, 20, 21, 1}));
    EXPECT_EQ(FilasAccionesAuxiliares[4].numParametros, 5);
    EXPECT_STREQ(FilasAccionesAuxiliares[8].clase, "AccionCursorMultipleVigila");
}

// A row whose class is not built yet leaves its entry empty, and the tables are still made; a
// row with its maker fills its entry.
TEST(TablasAccionesCursor, LasClasesQueFaltanDejanSuEntradaVacia)
{
    EXPECT_EQ(GetAccionCursor(1), nullptr);
    LiberaAccionesCursor();  // never built: nothing
    ASSERT_EQ(CreaAccionesCursor(), 0);
    ASSERT_EQ(CreaAccionesAuxiliares(), 0);
    for (int32_t i = -1; i <= NUM_ACCIONES_CURSOR; ++i) {
        const bool hecha = i >= 0 && i < NUM_ACCIONES_CURSOR && FilasAccionesCursor[i].crea != nullptr;
        EXPECT_EQ(GetAccionCursor(i) != nullptr, hecha) << i;
    }
    for (int32_t i = -1; i <= NUM_ACCIONES_AUXILIARES; ++i) {
        const bool hecha = i >= 0 && i < NUM_ACCIONES_AUXILIARES && FilasAccionesAuxiliares[i].crea != nullptr;
        EXPECT_EQ(GetAccionAuxiliar(i) != nullptr, hecha) << i;
    }
    LiberaAccionesAuxiliares();
    LiberaAccionesCursor();
}

// An action that records its making and its end.
class AccionPrueba : public AccionCursor {
public:
    explicit AccionPrueba(const int32_t* p) { parametros.assign(p, p + MAX_PARAMETROS_ACCION); }
    ~AccionPrueba() override { ++destruidas; }
    std::vector<int32_t> parametros;
    int32_t orden = 0;
    static inline int creadas = 0, destruidas = 0, fallaEn = -1;
};

AccionCursor* CreaPrueba(const int32_t* parametros, int32_t& resultado)
{
    auto* a = new AccionPrueba(parametros);
    a->orden = AccionPrueba::creadas++;
    resultado = a->orden == AccionPrueba::fallaEn ? 1 : a->Inicializa();
    return a;
}
void DestruyePrueba(AccionCursor* a) { delete a; }

class TablaPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        AccionPrueba::creadas = AccionPrueba::destruidas = 0;
        AccionPrueba::fallaEn = -1;
        for (int32_t i = 0; i < NUM_ACCIONES_CURSOR; ++i) {
            filas[i] = FilasAccionesCursor[i];
            if (filas[i].clase) {
                filas[i].crea = &CreaPrueba;
                filas[i].destruye = &DestruyePrueba;
            }
        }
    }
    FilaAccion<AccionCursor> filas[NUM_ACCIONES_CURSOR];
};

TEST_F(TablaPrueba, CadaEntradaUnObjetoEnOrdenSalvoLasVacias)
{
    TablaAcciones<AccionCursor, NUM_ACCIONES_CURSOR> tabla;
    tabla.Libera();
    EXPECT_FALSE(tabla.IsCreada());
    ASSERT_EQ(tabla.Crea(filas), 0);
    EXPECT_TRUE(tabla.IsCreada());
    EXPECT_EQ(AccionPrueba::creadas, 88);
    int32_t anterior = -1;
    std::set<AccionCursor*> objetos;
    for (int32_t i = 0; i < NUM_ACCIONES_CURSOR; ++i) {
        auto* a = static_cast<AccionPrueba*>(tabla.Get(i));
        if (EsVacia(i)) {
            EXPECT_EQ(a, nullptr) << i;
            continue;
        }
        ASSERT_NE(a, nullptr) << i;
        EXPECT_TRUE(a->IsInicializada());
        EXPECT_GT(a->orden, anterior) << "made in index order";
        anterior = a->orden;
        objetos.insert(a);
    }
    EXPECT_EQ(objetos.size(), 88u) << "one object each, 48 to 51 included";
    for (int32_t i = 48; i <= 51; ++i) EXPECT_EQ(static_cast<AccionPrueba*>(tabla.Get(i))->parametros[0], i - 47);
    EXPECT_EQ(static_cast<AccionPrueba*>(tabla.Get(10))->parametros, (std::vector<int32_t>{5, 6, 4, 20, 19, 21, 0}));
    EXPECT_EQ(tabla.Get(-1), nullptr);
    EXPECT_EQ(tabla.Get(NUM_ACCIONES_CURSOR), nullptr);
    tabla.Libera();
    EXPECT_EQ(AccionPrueba::destruidas, 88);
    EXPECT_EQ(tabla.Get(1), nullptr);
    tabla.Libera();
    EXPECT_EQ(AccionPrueba::destruidas, 88);
}

TEST_F(TablaPrueba, UnaInicializacionQueFallaVaciaLaTabla)
{
    TablaAcciones<AccionCursor, NUM_ACCIONES_CURSOR> tabla;
    AccionPrueba::fallaEn = 40;
    EXPECT_EQ(tabla.Crea(filas), 1);
    EXPECT_EQ(AccionPrueba::creadas, 41) << "nothing is made after the failure";
    EXPECT_EQ(AccionPrueba::destruidas, 41) << "the failing object with the others";
    EXPECT_FALSE(tabla.IsCreada());
    for (int32_t i = 0; i < NUM_ACCIONES_CURSOR; ++i) EXPECT_EQ(tabla.Get(i), nullptr);
    AccionPrueba::fallaEn = -1;
    EXPECT_EQ(tabla.Crea(filas), 0);
}

TEST(AccionCursor, LaBaseNoAceptaNadaYSeCancelaConClicDerecho)
{
    AccionCursor a;
    EXPECT_FALSE(a.IsInicializada());
    EXPECT_FALSE(a.IsValidoSobreBicho(nullptr, nullptr));
    EXPECT_FALSE(a.IsValidoSobreObjeto(nullptr, nullptr));
    EXPECT_EQ(a.GetCursor(PuntoCursor{}, nullptr), 0);
    EXPECT_FALSE(a.IsValidoSobreAliados());
    EXPECT_FALSE(a.IsValidoEnChusma());
    EXPECT_TRUE(a.IsCancelablePorClicDerecho(nullptr));
    EXPECT_EQ(a.Inicializa(), 0);
    EXPECT_TRUE(a.IsInicializada());

    FlujoEscrituraMemoria escritura(4, 4);
    ASSERT_EQ(a.Serializa(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    ASSERT_EQ(n, 1u);
    EXPECT_EQ(datos[0], 1);
    AccionCursor b;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, n);
    ASSERT_EQ(b.Serializa(CARGA, &lectura), 0);
    EXPECT_TRUE(b.IsInicializada());
    EXPECT_NE(b.Serializa(CARGA, &lectura), 0) << "nothing left to read";
    b.Reinicia();
    EXPECT_FALSE(b.IsInicializada());
}

class PanelPrueba : public PanelOrdenes {
public:
    void EnviaOrden(Orden& orden, int32_t valor) override
    {
        tipos.push_back(orden.tipo);
        valores.push_back(valor);
    }
    std::vector<int32_t> tipos, valores;
};

TEST(AccionCursor, EnviaOrdenPasaPorElPanelActivo)
{
    Orden nula, vete;
    vete.SetTipo(V_VETE_A_PUNTO);
    AccionCursor::EnviaOrden(vete, 0);  // no active panel: nothing, and no fault
    PanelPrueba panel;
    PonPanelOrdenes(&panel);
    AccionCursor::EnviaOrden(nula, 0);
    AccionCursor::EnviaOrden(vete, 1);
    PonPanelOrdenes(nullptr);
    AccionCursor::EnviaOrden(vete, 0);
    EXPECT_EQ(panel.tipos, std::vector<int32_t>{V_VETE_A_PUNTO}) << "an order of type 0 is never sent";
    EXPECT_EQ(panel.valores, std::vector<int32_t>{1});
}

}  // namespace
