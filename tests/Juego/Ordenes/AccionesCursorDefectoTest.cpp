// The default cursor actions: plain walking, walking and using objects, climbing up or down. Each
// table gives (pointer, character, object) and the cursor shown and the order a click sends.
#include "AccionesCursorPrueba.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/AccionCursorCamina.h"
#include "Juego/Ordenes/AccionCursorSubeBaja.h"
#include "Juego/Ordenes/AccionCursorUsaObjeto.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"

namespace {

using namespace prueba_acciones;

TEST_F(AccionesCursor, CaminarAndaCorreYUnClicDerechoParaAunAQuienNoAnda)
{
    AccionCursorCamina accion;
    ASSERT_EQ(accion.InicializaFila(nullptr), 0);
    Personaje p;
    const struct {
        const char* caso;
        int32_t evento;
        int32_t poligono;
        uint32_t vida;
        int32_t tipo, correr;
    } casos[] = {
        {"a click on the floor", RATON_CLIC, 1, 0, V_VETE_A_PUNTO, 0},
        {"a double click runs", RATON_DOBLE_CLIC, 1, 0, V_VETE_A_PUNTO, 1},
        {"a click off the floor", RATON_CLIC, -1, 0, V_NULO, 0},
        {"a right click stops a standing character", RATON_SUELTA_DERECHO, 1, 0, V_DEJA_DE_IR, 0},
        {"a right click leaves an ambush post", RATON_SUELTA_DERECHO, 1, VIDA_APOSTADO, V_DESAPOSTATE, 0},
        {"the pointer moves", RATON_MUEVE, 1, 0, V_NULO, 0},
        {"the middle button", 515, 1, 0, V_NULO, 0},
    };
    for (const auto& c : casos) {
        p.bicho.SetEstado(PALABRA_ENTIDAD, c.vida);
        const PuntoCursor punto = Punto(12.0f, 3.0f, 0, c.poligono);
        accion.ProcesaRaton(Evento(c.evento, punto), &p.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, c.tipo) << c.caso;
        EXPECT_EQ(o.correr, c.correr) << c.caso;
        if (c.tipo == V_VETE_A_PUNTO) {
            ASSERT_NE(o.Get<ParametrosPunto>(), nullptr) << c.caso;
            EXPECT_EQ(o.Get<ParametrosPunto>()->pos, (PosMundo{12.0f, 3.0f, 0.0f, GetPoligono(0, 1)})) << c.caso;
        }
        EXPECT_EQ(accion.GetCursor(punto, &p.bicho), 0) << c.caso;
    }
    accion.ProcesaRaton(Evento(RATON_CLIC, Punto(1, 1, 0, 0)), nullptr);
    EXPECT_EQ(Enviada().tipo, V_NULO) << "no selected character";
    EXPECT_FALSE(accion.IsValidoSobreBicho(&p.bicho, &p.bicho));
    EXPECT_TRUE(accion.IsCancelablePorClicDerecho(&p.bicho));
}

// The objects the using action meets. No character publishes passage data here, so no door
// opens to it (the door rules with an opening character are the door rules' own tests).
class UsarObjetos : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        interaccionAnterior = &GetServiciosInteraccion();
        PonServiciosInteraccion(&sinDatos);
        ASSERT_EQ(accion.InicializaFila(nullptr), 0);
        escala.SetTipoCompor(3, nullptr);
        acceso.SetTipoCompor(54, nullptr);
        candada.candada = 1;
        puertaCandada.SetTipoCompor(TIPO_COMPOR_PUERTA, &candada);
        conLlave.cerradaConLlave = 1;
        puertaConLlave.SetTipoCompor(TIPO_COMPOR_PUERTA, &conLlave);
        vehiculo.SetTipoCompor(23, nullptr);
        radio.SetTipoCompor(57, nullptr);
        asiento.SetTipoCompor(99, nullptr);
        servicios.palabras[&asiento].vehiculo = 0x10;
        conocido.SetTipoCompor(99, nullptr);
        nada.SetTipoCompor(99, nullptr);
    }
    void TearDown() override
    {
        PonServiciosInteraccion(interaccionAnterior);
        AccionesCursor::TearDown();
    }
    ServiciosInteraccion sinDatos;
    ServiciosInteraccion* interaccionAnterior = nullptr;
    AccionCursorUsaObjeto accion;
    Bicho escala, acceso, puertaCandada, puertaConLlave, vehiculo, radio, asiento, conocido, nada;
    DatosPuerta candada, conLlave;
};

TEST_F(UsarObjetos, CadaObjetoMuestraSuCursorYUnClicDaSuOrden)
{
    enum Ajuste { NINGUNO, MONTA, RADIOS, VEHICULOS, CANDADOS, CONOCIDO, SILLA };
    const struct {
        const char* caso;
        Bicho* objeto;
        Ajuste ajuste;
        int32_t cursor, tipo;
    } casos[] = {
        {"a ladder", &escala, NINGUNO, 71, V_USA_ESCALA},
        {"a ladder access", &acceso, NINGUNO, 71, V_USA_ACCESO_A_ESCALA},
        {"a padlocked door to whom may not open it", &puertaCandada, NINGUNO, 104, V_NULO},
        {"a padlocked door, with the padlock ability", &puertaCandada, CANDADOS, 104, V_ABRE_CON_LLAVE},
        {"a door locked with a key", &puertaConLlave, NINGUNO, 61, V_NULO},
        {"a vehicle to whom may ride", &vehiculo, MONTA, 66, V_MONTA_VEHICULO},
        {"a radio to whom may use radios", &radio, RADIOS, 12, V_USA_RADIO},
        {"a seat by the vehicle masks, without a cabin", &asiento, VEHICULOS, 66, V_NULO},
        {"a seat by the vehicle masks, in a chair cabin", &asiento, SILLA, 12, V_NULO},
        {"an object the character may act on", &conocido, CONOCIDO, 12, V_ACTUAR_SOBRE},
    };
    for (const auto& c : casos) {
        Personaje p;
        switch (c.ajuste) {
        case MONTA: p.bicho.SetEstado(PALABRA_CONDUCIBLES, 0x80000000u); break;
        case RADIOS: p.Palabra(PALABRA_HABILIDADES_USO) = 0x800000; break;
        case SILLA:
            servicios.palabras[&asiento].hayHabitaculo = true;
            servicios.palabras[&asiento].habitaculo.tipo = 12;
            [[fallthrough]];
        case VEHICULOS: p.Palabra(PALABRA_HABILIDADES_VEHICULO) = 0x10; break;
        case CANDADOS: ASSERT_TRUE(p.parametros.PonCapacidad(CAPACIDAD_CANDADOS)); break;
        case CONOCIDO: p.parametros.conocidos.Anade(&conocido); break;
        case NINGUNO: break;
        }
        const PuntoCursor punto = Punto(12.0f, 3.0f, 0, 1, c.objeto);
        EXPECT_TRUE(accion.IsValidoSobreBicho(c.objeto, &p.bicho)) << c.caso;
        EXPECT_EQ(accion.GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        accion.ProcesaRaton(Evento(RATON_DOBLE_CLIC, punto), &p.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, c.tipo) << c.caso;
        if (c.tipo != V_NULO) {
            EXPECT_EQ(o.correr, 1) << c.caso;
            ASSERT_NE(o.Get<ParametrosBicho>(), nullptr) << c.caso;
            EXPECT_EQ(o.Get<ParametrosBicho>()->bicho, c.objeto) << c.caso;
        }
        p.parametros.conocidos.Vacia();
        servicios.palabras[&asiento].hayHabitaculo = false;
    }
}

TEST_F(UsarObjetos, LoQueNoSePuedeUsarSeRecorreAPie)
{
    Personaje p;
    const struct {
        const char* caso;
        Bicho* objeto;
        int32_t poligono;
        uint8_t terreno;
        bool nada;
        int32_t cursor, tipo;
    } casos[] = {
        {"a vehicle to whom may not ride", &vehiculo, 1, 0, false, 1, V_VETE_A_PUNTO},
        {"a radio to whom may not use radios", &radio, 1, 0, false, 1, V_VETE_A_PUNTO},
        {"an object of no use", &nada, 1, 0, false, 1, V_VETE_A_PUNTO},
        {"bare ground without a floor polygon", nullptr, -1, 0, false, 1, V_VETE_A_PUNTO},
        {"water, to a swimmer", nullptr, 1, 2, true, 75, V_VETE_A_PUNTO},
        {"under water, to a swimmer", nullptr, 1, 4, true, 75, V_VETE_A_PUNTO},
        {"water, to whom cannot swim", nullptr, 1, 2, false, 1, V_VETE_A_PUNTO},
    };
    for (const auto& c : casos) {
        if (c.poligono >= 0) GetPoligono(0, c.poligono)->tipoTerreno = c.terreno;
        p.Palabra(PALABRA_HABILIDADES) = c.nada ? HABILIDAD_NADAR : 0;
        const PuntoCursor punto = Punto(12.0f, 3.0f, 0, c.poligono, c.objeto);
        EXPECT_EQ(accion.GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        accion.ProcesaRaton(Evento(RATON_CLIC, punto), &p.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, c.tipo) << c.caso;
        ASSERT_NE(o.Get<ParametrosPunto>(), nullptr) << c.caso;
        EXPECT_EQ(o.Get<ParametrosPunto>()->pos.poligono, c.poligono < 0 ? nullptr : GetPoligono(0, c.poligono))
            << c.caso;
    }
    accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(1, 1, 0, 0)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_DEJA_DE_IR) << "a right click always stops";
    p.bicho.SetEstado(PALABRA_ENTIDAD, VIDA_FUERA_DE_COMBATE);
    EXPECT_EQ(accion.GetCursor(Punto(1, 1, 0, 0, &escala), &p.bicho), 1) << "out of action: the default cursor";
    PuntoCursor sinPunto = Punto(1, 1, 0, 0);
    sinPunto.Transformacion = nullptr;
    p.bicho.SetEstado(PALABRA_ENTIDAD, 0);
    accion.ProcesaRaton(Evento(RATON_CLIC, sinPunto), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO) << "without a pick a click sends nothing";
}

TEST_F(UsarObjetos, UnaPuertaDeSectorSeFuerzaOSeAbreSegunLasHabilidades)
{
    ServiciosInteraccion* interaccionAnterior = &GetServiciosInteraccion();
    struct Sector : ServiciosInteraccion {
        DatosPuertaSector datos;
        const DatosPuertaSector* GetDatosPuertaSector(const Bicho*) override { return &datos; }
    } sector;
    sector.datos.forzable = 1;
    // A type that keeps the cursor the lock rules chose: the character may not open it here.
    sector.datos.tipoPuerta = 5;
    PonServiciosInteraccion(&sector);
    Bicho puerta;
    puerta.SetTipoCompor(TIPO_COMPOR_PUERTA_SECTOR, nullptr);
    Personaje p;
    const PuntoCursor punto = Punto(12.0f, 3.0f, 0, 1, &puerta);
    accion.ProcesaRaton(Evento(RATON_CLIC, punto), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO) << "forceable, without the ability";
    EXPECT_EQ(accion.GetCursor(punto, &p.bicho), 60);
    ASSERT_TRUE(p.parametros.PonCapacidad(CAPACIDAD_FORZAR_CERRADURAS));
    accion.ProcesaRaton(Evento(RATON_CLIC, punto), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_FUERZA_CERRADURA);
    EXPECT_EQ(accion.GetCursor(punto, &p.bicho), 101);
    servicios.invulnerable = true;
    sector.datos.bloqueada = 1;
    accion.ProcesaRaton(Evento(RATON_CLIC, punto), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_ABRE_CIERRA_PUERTA_INTERIOR) << "an invulnerability switch opens it";
    PonServiciosInteraccion(interaccionAnterior);
}

// A character on a ladder, a pole, a wall or a hook's rope, or riding a lift.
class SubirBajar : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        ASSERT_EQ(accion.InicializaFila(nullptr), 0);
        p.bicho.PonPosicion(Vector3D{15.0f, 5.0f, 0.0f});
        p.bicho.SetMotor(&motor);
        arriba = Punto(15.0f, 8.0f, 0, 1);
        abajo = Punto(15.0f, 2.0f, 0, 1);
        float referencia[2] = {};
        const float centro[3] = {15.0f, 5.0f, 0.0f};
        transformacion.Proyecta(referencia, centro);
        ASSERT_LT(arriba.PuntoPlano[1], referencia[1]) << "the first pick is above the character on the screen";
        ASSERT_GT(abajo.PuntoPlano[1], referencia[1]);
    }
    void TearDown() override
    {
        p.bicho.SetMotor(nullptr);
        p.bicho.PonVehiculo(nullptr);
        AccionesCursor::TearDown();
    }
    AccionCursorSubeBaja accion;
    Personaje p;
    Motor motor;
    PuntoCursor arriba, abajo;
};

TEST_F(SubirBajar, UnClicEncimaDelPersonajeSubeYDebajoBaja)
{
    const struct {
        int32_t modo, sube, baja;
    } casos[] = {
        {2, V_SUBE_ESCALA, V_BAJA_ESCALA},
        {20, V_SUBE_POSTE, V_BAJA_POSTE},
        {30, V_SUBE_MURO, V_BAJA_MURO},
        {41, V_SUBE_GARFIO, V_BAJA_GARFIO},
        {7, V_NULO, V_NULO},
        {1, V_NULO, V_NULO},
    };
    for (const auto& c : casos) {
        p.bicho.SetEstadoFisico(c.modo);
        accion.ProcesaRaton(Evento(RATON_CLIC, arriba), &p.bicho);
        EXPECT_EQ(Enviada().tipo, c.sube) << "mode " << c.modo;
        accion.ProcesaRaton(Evento(RATON_DOBLE_CLIC, abajo), &p.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, c.baja) << "mode " << c.modo;
        EXPECT_EQ(o.correr, c.baja != V_NULO ? 1 : 0) << "mode " << c.modo;
    }
    EXPECT_EQ(accion.GetCursor(arriba, &p.bicho), 110);
    EXPECT_EQ(accion.GetCursor(abajo, &p.bicho), 111);
    EXPECT_EQ(accion.GetCursor(Punto(15, 8, 0, -1), &p.bicho), 0) << "no floor polygon";
    EXPECT_FALSE(accion.IsCancelablePorClicDerecho(&p.bicho));

    p.bicho.SetEstadoFisico(13);
    accion.ProcesaRaton(Evento(RATON_CLIC, arriba), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO) << "pressed to a wall, the motor does not let it climb";
}

TEST_F(SubirBajar, UnClicDerechoPausaLaEscalada)
{
    ServiciosInteraccion* interaccionAnterior = &GetServiciosInteraccion();
    struct ConEscala : ServiciosInteraccion {
        Bicho* escala = nullptr;
        Bicho* GetEscalaMotor(const Bicho*) override { return escala; }
    } conEscala;
    PonServiciosInteraccion(&conEscala);
    Bicho escala;
    const struct {
        const char* caso;
        int32_t modo;
        Bicho* escala;
        int32_t tipo;
    } casos[] = {
        {"on a ladder its motor holds", 2, &escala, V_PAUSA_ESCALADA},
        {"on a ladder without one in the motor", 2, nullptr, V_PAUSA_ESCALADA_POSTE},
        {"on a hook's rope", 41, nullptr, V_PAUSA_ESCALADA_GARFIO},
        {"on a pole", 20, nullptr, V_PAUSA_ESCALADA_POSTE},
    };
    for (const auto& c : casos) {
        p.bicho.SetEstadoFisico(c.modo);
        conEscala.escala = c.escala;
        accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, arriba), &p.bicho);
        EXPECT_EQ(Enviada().tipo, c.tipo) << c.caso;
    }
    PonServiciosInteraccion(interaccionAnterior);
}

TEST_F(SubirBajar, UnAscensorEnUnaParadaSoloVaHaciaLaOtra)
{
    Bicho ascensor;
    ascensor.SetTipoCompor(33, nullptr);
    ascensor.PonPosicion(Vector3D{15.0f, 5.0f, 0.0f});
    Palabras& a = servicios.palabras[&ascensor];
    a.hayHabitaculo = true;
    a.habitaculo.tipo = HABITACULO_ASCENSOR;
    a.hayAscensor = true;
    p.bicho.PonVehiculo(&ascensor);
    p.bicho.SetEstadoFisico(7);
    const struct {
        const char* caso;
        bool moviendo, inferior, superior;
        int32_t cursorArriba, cursorAbajo, tipoArriba, tipoAbajo;
    } casos[] = {
        {"moving", true, false, false, 0, 0, V_SUBE_ASCENSOR, V_BAJA_ASCENSOR},
        {"at the lower stop", false, true, false, 110, 110, V_SUBE_ASCENSOR, V_SUBE_ASCENSOR},
        {"at the upper stop", false, false, true, 111, 111, V_BAJA_ASCENSOR, V_BAJA_ASCENSOR},
        {"at both: the pointer decides", false, true, true, 110, 111, V_SUBE_ASCENSOR, V_BAJA_ASCENSOR},
    };
    for (const auto& c : casos) {
        a.ascensor = {c.moviendo, c.inferior, c.superior};
        EXPECT_EQ(accion.GetCursor(arriba, &p.bicho), c.cursorArriba) << c.caso;
        EXPECT_EQ(accion.GetCursor(abajo, &p.bicho), c.cursorAbajo) << c.caso;
        accion.ProcesaRaton(Evento(RATON_CLIC, arriba), &p.bicho);
        EXPECT_EQ(Enviada().tipo, c.tipoArriba) << c.caso;
        accion.ProcesaRaton(Evento(RATON_CLIC, abajo), &p.bicho);
        EXPECT_EQ(Enviada().tipo, c.tipoAbajo) << c.caso;
    }
    a.habitaculo.tipo = HABITACULO_CAMION;
    accion.ProcesaRaton(Evento(RATON_CLIC, arriba), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO) << "a carrier that is no lift";
}

}  // namespace
