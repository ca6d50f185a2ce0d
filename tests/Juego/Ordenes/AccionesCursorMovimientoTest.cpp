// The movement cursor actions: going to a point (walls, water, hiding places, passages), the dog's
// own walk within reach of its owner, and driving. Each table gives (pointer, character) and the
// cursor shown or the order a click sends.
#include <cmath>
#include <cstring>
#include <string>

#include "AccionesCursorPrueba.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Ordenes/AccionCursorConduceAPunto.h"
#include "Juego/Ordenes/AccionCursorVeteAPunto.h"
#include "Juego/Ordenes/AccionCursorVuelveConDueno.h"

namespace {

using namespace prueba_acciones;

class IrAPunto : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        ASSERT_EQ(accion.InicializaFila(nullptr), 0);
        escondite.PonPosicion(Vector3D{5.0f, 5.0f, 0.0f});
        escondite.SetEscenario(0);
        escondite.SetPoligono(GetPoligono(0, 0));
    }
    void TearDown() override
    {
        VaciaPlantilla();
        AccionesCursor::TearDown();
    }
    void Esconde(Personaje& p)
    {
        p.Palabra(PALABRA_ESTADO) |= ESTADO_ESCONDIDO;
        p.parametros.escondite = &escondite;
    }
    AccionCursorVeteAPunto accion;
    Bicho escondite;
};

TEST_F(IrAPunto, ElCursorDiceAdondeLlevaUnClic)
{
    GetPoligono(0, 1)->flags |= POLIGONO_AUTOTRANSFER_PEATONES;
    GetPoligono(1, 0)->tipoTerreno = TERRENO_CURSOR_AGUA;
    GetPoligono(1, 1)->tipoTerreno = TERRENO_CURSOR_BAJO_AGUA;
    const struct {
        const char* caso;
        bool escondido, nada;
        int32_t modo, escena, poligono, cursor;
    } casos[] = {
        {"hidden", true, false, 1, 0, 0, 115},
        {"an automatic transfer", false, false, 1, 0, 1, 64},
        {"water, to a swimmer", false, true, 1, 1, 0, 27},
        {"under water, to a swimmer", false, true, 1, 1, 1, 27},
        {"water, to a swimmer carrying a body", false, true, 27, 1, 0, 0},
        {"water, to whom cannot swim", false, false, 1, 1, 0, 0},
        {"plain floor", false, true, 1, 0, 0, 0},
        {"no floor", false, true, 1, 0, -1, 0},
    };
    for (const auto& c : casos) {
        Personaje p;
        if (c.escondido) Esconde(p);
        if (c.nada) p.Palabra(PALABRA_HABILIDADES) = HABILIDAD_NADAR;
        p.bicho.SetEstadoFisico(c.modo);
        EXPECT_EQ(accion.GetCursor(Punto(3, 3, c.escena, c.poligono), &p.bicho), c.cursor) << c.caso;
    }
    EXPECT_EQ(accion.GetCursor(Punto(3, 3, 0, 0), nullptr), 0);
    EXPECT_FALSE(accion.IsCancelablePorClicDerecho(nullptr));
}

TEST_F(IrAPunto, UnClicDerechoTerminaLoQueElPersonajeHaceEnSuSitio)
{
    const struct {
        const char* caso;
        uint32_t estado;
        int32_t modo;
        int32_t tipo;
    } casos[] = {
        {"aiming through a passage, also while looking out", 0x1000 | 0x100, 1, V_DEJA_DE_APUNTAR_POR_TRANSFER},
        {"looking out of a window", 0x200, 1, V_DEJA_DE_ASOMARTE},
        {"looking out, the top bit", 0x80000000u, 1, V_DEJA_DE_ASOMARTE},
        {"on a gutter", 0, 22, V_DEJA_CANALON},
        {"hidden", ESTADO_ESCONDIDO, 1, V_SAL_DEL_ESCONDITE},
        {"in a pit", ESTADO_EN_HOYO, 1, V_SAL_DEL_HOYO},
        {"against a wall, walking", ESTADO_YENDO_A_PUNTO, 13, V_DESPEGATE_DE_PARED},
        {"against a wall, still", 0, 13, V_DEJA_DE_IR},
        {"walking", ESTADO_YENDO_A_PUNTO, 1, V_DEJA_DE_IR},
        {"standing", 0, 1, V_DEJA_DE_IR},
        {"crouched", 0, 11, V_DEJA_DE_IR},
        {"on a ladder: not this action's", 0, 2, V_NULO},
        {"swimming: not this action's", 0, 5, V_NULO},
    };
    for (const auto& c : casos) {
        Personaje p;
        p.Palabra(PALABRA_ESTADO) = c.estado;
        p.parametros.escondite = &escondite;
        p.bicho.SetEstadoFisico(c.modo);
        accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(3, 3, 1, 0)), &p.bicho);
        EXPECT_EQ(Enviada().tipo, c.tipo) << c.caso;
    }
    Personaje p;
    Bicho puerta;
    p.bicho.SetObjetoPaso(PASO_PUERTA, &puerta);
    accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(3, 3, 0, 0)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO) << "while it uses a passage";
    accion.ProcesaRaton(Evento(RATON_CLIC, Punto(3, 3, 0, 0)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO) << "while it uses a passage";
    p.bicho.SetObjetoPaso(PASO_PUERTA, nullptr);
}

TEST_F(IrAPunto, UnEscondidoSaleHaciaElPuntoSoloEnLaEscenaDeSuEscondite)
{
    Personaje p;
    Esconde(p);
    accion.ProcesaRaton(Evento(RATON_CLIC, Punto(5, 25, 1, 0)), &p.bicho);
    Orden o = Enviada();
    EXPECT_EQ(o.tipo, V_SAL_DEL_ESCONDITE) << "another scene: no angle";
    const struct {
        float x, y;
        double angulo;
    } casos[] = {{15, 5, 0.0}, {5, 15, 1073741824.0}, {-5, 5, -2147483648.0 + 1}, {5, -5, -1073741824.0}};
    for (const auto& c : casos) {
        accion.ProcesaRaton(Evento(RATON_DOBLE_CLIC, Punto(c.x, c.y, 0, 0)), &p.bicho);
        o = Enviada();
        EXPECT_EQ(o.tipo, V_SAL_DEL_ESCONDITE_CON_ANGULO) << c.x << "," << c.y;
        EXPECT_EQ(o.correr, 1);
        ASSERT_NE(o.Get<ParametrosDireccion>(), nullptr);
        // The point comes back from the pick's screen point: a few angle units of rounding.
        if (c.x < 0) {
            EXPECT_GT(std::abs(double(o.Get<ParametrosDireccion>()->valor)), 2147483648.0 - 5000.0);
        } else {
            EXPECT_NEAR(double(o.Get<ParametrosDireccion>()->valor), c.angulo, 5000.0) << c.x << "," << c.y;
        }
    }
}

TEST_F(IrAPunto, LasParedesLasAguasYElSueloDanCadaUnoSuOrden)
{
    TramoPoligono* borde = &GetPoligono(0, 0)->tramos[0];
    TramoPoligono* otroBorde = &GetPoligono(0, 2)->tramos[0];
    borde->flags |= 0x1000000;
    otroBorde->flags |= 0x1000000;
    borde->cadena = 7;
    otroBorde->cadena = 8;
    GetPoligono(1, 0)->tipoTerreno = TERRENO_CURSOR_AGUA;
    const struct {
        const char* caso;
        int32_t modo;
        TramoPoligono* tramo;
        TramoPoligono* pegada;
        int32_t escena, poligono;
        int32_t tipo;
    } casos[] = {
        {"walking, on a wall edge", 1, borde, nullptr, 0, 0, V_PEGATE_A_PARED},
        {"against the same wall", 13, borde, borde, 0, 0, V_VES_SOBRE_PARED},
        {"against another wall", 13, otroBorde, borde, 0, 2, V_CAMBIA_DE_PARED},
        {"against a wall, on the floor", 13, nullptr, borde, 0, 1, V_DESPEGATE_DE_PARED},
        {"crouched, on a wall edge", 11, borde, nullptr, 0, 0, V_VETE_A_PUNTO},
        {"water", 1, nullptr, nullptr, 1, 0, V_NADA_A_PUNTO},
        {"floor", 1, nullptr, nullptr, 0, 1, V_VETE_A_PUNTO},
        {"no floor", 1, borde, nullptr, 0, -1, V_NULO},
    };
    for (const auto& c : casos) {
        Personaje p;
        p.bicho.SetEstadoFisico(c.modo);
        p.Palabra(PALABRA_HABILIDADES) = HABILIDAD_NADAR;
        p.parametros.tramoPared = c.pegada;
        PuntoCursor punto = Punto(4, 4, c.escena, c.poligono);
        punto.Elemento = c.tramo;
        accion.ProcesaRaton(Evento(RATON_CLIC, punto), &p.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, c.tipo) << c.caso;
        if (const ParametrosPared* pared = o.Get<ParametrosPared>()) {
            EXPECT_EQ(pared->tramo, c.tramo) << c.caso;
            EXPECT_EQ(pared->pos.poligono, punto.PoligonoSuelo) << c.caso;
        }
    }
}

TEST_F(IrAPunto, ElPilotoNoSePegaALasParedesAndaHastaElPunto)
{
    TramoPoligono* borde = &GetPoligono(0, 0)->tramos[0];
    borde->flags |= 0x1000000;
    Personaje tarbek;
    static Bicho* s_tarbek = nullptr;
    s_tarbek = &tarbek.bicho;
    RellenaPlantilla(
        [](const char* nombre, int32_t) -> Bicho* { return std::string(nombre) == "TARBEK" ? s_tarbek : nullptr; });
    ASSERT_EQ(GetIdentidadBicho(&tarbek.bicho), 10);
    PuntoCursor punto = Punto(4, 4, 0, 0);
    punto.Elemento = borde;
    accion.ProcesaRaton(Evento(RATON_CLIC, punto), &tarbek.bicho);
    EXPECT_EQ(Enviada().tipo, V_VETE_A_PUNTO);
    Personaje otro;
    accion.ProcesaRaton(Evento(RATON_CLIC, punto), &otro.bicho);
    EXPECT_EQ(Enviada().tipo, V_PEGATE_A_PARED);
    borde->poligono->flags |= POLIGONO_AUTOTRANSFER_PEATONES;
    accion.ProcesaRaton(Evento(RATON_CLIC, punto), &otro.bicho);
    EXPECT_EQ(Enviada().tipo, V_VETE_A_PUNTO) << "an edge of an automatic-transfer polygon";
}

// The dog and its owner; the owner answers the companion query.
class PerroConDueno : public AccionesCursor {
protected:
    struct Consultas : ServiciosConsultasBicho {
        Bicho* dueno = nullptr;
        Bicho* GetAcompanante(const Bicho*) override { return dueno; }
    };
    void SetUp() override
    {
        AccionesCursor::SetUp();
        ASSERT_EQ(accion.InicializaFila(nullptr), 0);
        consultasAnteriores = &GetServiciosConsultasBicho();
        consultas.dueno = &dueno;
        PonServiciosConsultasBicho(&consultas);
        for (Bicho* b : {&dueno, &perro.bicho}) {
            b->SetEscenario(0);
            b->SetPoligono(GetPoligono(0, 0));
        }
        dueno.PonPosicion(Vector3D{5.0f, 5.0f, 0.0f});
        perro.bicho.PonPosicion(Vector3D{15.0f, 5.0f, 0.0f});
        perro.parametros.amo = &dueno;
        perro.Palabra(PALABRA_HABILIDADES) = HABILIDAD_NADAR;
    }
    void TearDown() override
    {
        PonServiciosConsultasBicho(consultasAnteriores);
        AccionesCursor::TearDown();
    }
    AccionCursorVuelveConDueno accion;
    Consultas consultas;
    ServiciosConsultasBicho* consultasAnteriores = nullptr;
    Bicho dueno;
    Personaje perro;
};

TEST_F(PerroConDueno, ElPerroSoloVaAPuntosAlAlcanceDeSuDueno)
{
    GetPoligono(0, 2)->tipoTerreno = TERRENO_CURSOR_AGUA;
    const struct {
        const char* caso;
        float x;
        int32_t poligono;
        int32_t modo;
        int32_t cursor, tipo;
    } casos[] = {
        {"300 units from the owner", 305, 1, 1, 0, V_VETE_A_PUNTO},
        {"301 units from the owner", 306, 1, 1, 191, V_NULO},
        {"near, on water", 25, 2, 1, 27, V_NADA_A_PUNTO},
        {"swimming, to the shore", 12, 1, 5, 0, V_SAL_DEL_AGUA_EN_PUNTO},
        {"no floor", 12, -1, 1, 191, V_NULO},
    };
    for (const auto& c : casos) {
        perro.bicho.SetEstadoFisico(c.modo);
        const PuntoCursor punto = Punto(c.x, 5, 0, c.poligono);
        EXPECT_EQ(accion.GetCursor(punto, &perro.bicho), c.cursor) << c.caso;
        accion.ProcesaRaton(Evento(RATON_CLIC, punto), &perro.bicho);
        EXPECT_EQ(Enviada().tipo, c.tipo) << c.caso;
    }
    perro.bicho.SetEstadoFisico(5);
    accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(12, 5, 0, 1)), &perro.bicho);
    EXPECT_EQ(Enviada().tipo, V_PARA_NADAR);
    perro.bicho.SetEstadoFisico(1);
    accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(12, 5, 0, 1)), &perro.bicho);
    EXPECT_EQ(Enviada().tipo, V_DEJA_DE_IR);
    EXPECT_EQ(accion.GetCursor(Punto(12, 5, 0, 1), nullptr), 191);
}

TEST_F(PerroConDueno, LejosDeSuDuenoCualquierClicLoDevuelveCorriendo)
{
    dueno.PonPosicion(Vector3D{5.0f, 400.0f, 0.0f});
    EXPECT_EQ(accion.GetCursor(Punto(12, 5, 0, 1), &perro.bicho), 192);
    for (int32_t evento : {RATON_CLIC, RATON_DOBLE_CLIC}) {
        accion.ProcesaRaton(Evento(evento, Punto(12, 5, 0, 1)), &perro.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, V_VUELVE_CON_DUENO);
        EXPECT_EQ(o.correr, 1);
        ASSERT_NE(o.Get<ParametrosBicho>(), nullptr);
        EXPECT_EQ(o.Get<ParametrosBicho>()->bicho, &dueno);
    }
    perro.parametros.amo = nullptr;
    consultas.dueno = nullptr;
    accion.ProcesaRaton(Evento(RATON_CLIC, Punto(12, 5, 0, 1)), &perro.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO) << "a dog without an owner";
}

TEST_F(AccionesCursor, ConducirLlevaElVehiculoAlPuntoYUnClicDerechoDejaDeConducir)
{
    AccionCursorConduceAPunto accion;
    const int32_t parametros[] = {13, 28, 29, 0, 0};
    ASSERT_EQ(accion.InicializaFila(parametros), 0);
    Personaje p;
    Bicho coche, globo;
    servicios.palabras[&coche].hayHabitaculo = true;
    servicios.palabras[&globo].hayHabitaculo = true;
    servicios.palabras[&globo].habitaculo.tipo = HABITACULO_GLOBO;
    accion.ProcesaRaton(Evento(RATON_DOBLE_CLIC, Punto(3, 3, 0, 0)), &p.bicho);
    Orden o = Enviada();
    EXPECT_EQ(o.tipo, V_CONDUCE_A_PUNTO);
    EXPECT_EQ(o.correr, 1);
    accion.ProcesaRaton(Evento(RATON_CLIC, Punto(3, 3, 0, -1)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO) << "no floor";
    accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(3, 3, 0, -1)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_DEJA_DE_CONDUCIR);

    EXPECT_EQ(accion.GetCursor(Punto(3, 3, 0, 0), &p.bicho), 13);
    p.bicho.PonVehiculo(&coche);
    EXPECT_EQ(accion.GetCursor(Punto(3, 3, 0, 0), &p.bicho), 13);
    servicios.palabras[&coche].habitaculo.flags = 0x20;
    EXPECT_EQ(accion.GetCursor(Punto(3, 3, 0, 0), &p.bicho), 65) << "driven from outside";
    p.bicho.PonVehiculo(&globo);
    EXPECT_EQ(accion.GetCursor(Punto(3, 3, 0, 0), &p.bicho), 65) << "a balloon";
    p.bicho.PonVehiculo(nullptr);

    EXPECT_TRUE(accion.IsCancelablePorClicDerecho(&p.bicho));
    servicios.palabras[&p.bicho].conduciendo = 1;
    EXPECT_FALSE(accion.IsCancelablePorClicDerecho(&p.bicho)) << "stays current while driving";
    EXPECT_FALSE(accion.IsValidoSobreBicho(&coche, &p.bicho)) << "a zero mask accepts nothing";
}

}  // namespace
