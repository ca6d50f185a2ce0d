// The device actions on the demo commando (his data give him all of them) with a motor of the
// test's own (AguaPrueba.h): throwing switches, telephoning, using radios, acting on named objects
// and interacting. The devices are bichos of the test whose behaviour records the events sent to
// them (the devices' own reactions are not this part's); walks and turns are ended by hand, and
// the animation player is stepped by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/DatosDispositivos.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaMundo.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Personajes/AUActuarSobre.h"
#include "Juego/Personajes/AUInteractuar.h"
#include "Juego/Personajes/AUUsarInterruptor.h"
#include "Juego/Personajes/AUUsarRadio.h"
#include "Juego/Personajes/AUUsarTelefono.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "base/AngulosBinarios.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "data/FicheroDatos.h"

namespace {

using Eventos = std::vector<int32_t>;

// A device's behaviour: the events it is sent, with whether each came from the commando. A
// telephone marks itself in use on the call, as its own behaviour would.
class Aparato : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* p) override
    {
        eventos.push_back(codigo);
        if (codigo == AUUsarTelefono::EVENTO_DESCOLGADO && p != nullptr) {
            llamada = *static_cast<const LlamadaTelefono*>(p);
            if (telefono != nullptr) telefono->enUso = 1;
        } else {
            deComando.push_back(p == comando);
        }
    }
    std::vector<int32_t> eventos;
    std::vector<bool> deComando;
    LlamadaTelefono llamada;
    Bicho* comando = nullptr;
    DatosTelefono* telefono = nullptr;
};

// The cursor side's answers of the parts not built yet.
class CursorPrueba : public ServiciosAccionesCursor {};

// The view requests posted and removed.
class VistasPrueba : public ServiciosPersonajes {
public:
    int32_t PideVistaPosicion(Bicho*, const PosMundo& p, int32_t tipo) override
    {
        pedidas.push_back(tipo);
        ultima = p;
        return siguiente++;
    }
    void QuitaPeticionVista(int32_t id) override { quitadas.push_back(id); }
    std::vector<int32_t> pedidas;
    std::vector<int32_t> quitadas;
    PosMundo ultima;
    int32_t siguiente = 40;
};

// The names the saves use for the test's bichos.
class NombresAparatos : public MundoGrabaCargaVacio {
public:
    const char* NombreBicho(const Bicho* b) override
    {
        for (const auto& [nombre, bicho] : nombres)
            if (bicho == b) return nombre.c_str();
        return nullptr;
    }
    Bicho* BuscaBicho(const char* n) override
    {
        for (const auto& [nombre, bicho] : nombres)
            if (nombre == n) return bicho;
        return nullptr;
    }
    std::vector<std::pair<std::string, Bicho*>> nombres;
};

class Aparatos : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        comando->GetEstadoLogico()->SetEstado(EL_NORMAL, nullptr);
        cursorAntes = &GetServiciosAccionesCursor();
        PonServiciosAccionesCursor(&cursor);
        personajesAntes = &GetServiciosPersonajes();
        PonServiciosPersonajes(&vistas);
        PonAparato(aparato, rec, 1540.0f, 900.0f);
        PonAparato(otro, recOtro, 1400.0f, 980.0f);
        rec->telefono = &datosTelefono;
        datosTelefono.bichoHermano = &otro;
        // Both devices are telephones to the characters' orders.
        aparato.PonEstado(PALABRA_COMPOR_2, AUUsarTelefono::USO_TELEFONO);
        otro.PonEstado(PALABRA_COMPOR_2, AUUsarTelefono::USO_TELEFONO);
        nombres.nombres = {{"Comando", comando}, {"Aparato", &aparato}, {"Otro", &otro}};
        mundoAntes = GetMundoGrabaCarga();
    }
    void TearDown() override
    {
        PonMundoGrabaCarga(mundoAntes);
        PonServiciosPersonajes(personajesAntes);
        PonServiciosAccionesCursor(cursorAntes);
        if (compor != nullptr)
            for (int32_t id :
                 {AUUsarInterruptor::ID, AUUsarTelefono::ID, AUUsarRadio::ID, AUActuarSobre::ID, AUInteractuar::ID})
                if (AccionUsuario* a = compor->BuscaAccion(id); a != nullptr && a->IsActiva()) a->Finaliza(FIN_PROPIO);
        prueba::AguaDemo::TearDown();
    }
    void PonAparato(Bicho& b, Aparato*& r, float x, float y)
    {
        PoligonoMapa* p = Suelo(exterior, x, y);
        ASSERT_NE(p, nullptr);
        b.SetEscenario(exterior);
        b.SetPosicion({x, y, p->GetAlturaEn(x, y)}, p, 0);
        b.PonCompor(r = new Aparato);
        r->comando = comando;
    }
    // A collision cylinder, so that the handling reach can be measured.
    static void DaVolumen(Bicho& b)
    {
        auto* v = new VolumenColision;
        ASSERT_EQ(v->SetCilindro(30.0f, 6.0f), 0);
        b.SetVolumenColision(v);
    }
    template <class T>
    T* Accion()
    {
        return dynamic_cast<T*>(compor->BuscaAccion(T::ID));
    }
    template <class T>
    std::unique_ptr<T> Propia(const char* texto)
    {
        auto accion = std::make_unique<T>();
        FicheroDatosTexto datos;
        EXPECT_EQ(datos.LeeTexto(texto, nullptr), 0);
        EXPECT_EQ(accion->Configura(datos.GetRaiz()), 0);
        EXPECT_EQ(accion->Engancha(comando, compor), 0);
        return accion;
    }
    void Llega(AccionUsuario& accion, bool conseguida = true)
    {
        TerminaMarcha(conseguida);
        accion.Paso();
    }
    void Anima(int32_t ticks = 1)
    {
        for (int32_t i = 0; i < ticks; ++i) compor->GetReproductor()->Actualiza();
    }
    int32_t AnimacionPuesta() const { return compor->GetReproductor()->animacion; }
    bool Animando() const { return compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO; }
    bool Oida(int32_t voz) const
    {
        for (int32_t v : voces.voces)
            if (v == voz) return true;
        return false;
    }
    // The commando turned so that the device is at that many degrees off his heading.
    void Mira(const Bicho& b, double grados)
    {
        const Vector3D& c = comando->GetPosicion();
        const uint32_t hacia = uint32_t(AnguloDeVector(b.GetPosicion().x - c.x, b.GetPosicion().y - c.y));
        comando->SetPosicion(c, comando->GetPoligono(), hacia + uint32_t(int64_t(grados * 4294967296.0 / 360.0)));
    }

    Bicho aparato;
    Bicho otro;
    Aparato* rec = nullptr;  // owned by their bichos
    Aparato* recOtro = nullptr;
    DatosTelefono datosTelefono;
    DatosTelefono datosOtro;
    CursorPrueba cursor;
    ServiciosAccionesCursor* cursorAntes = nullptr;
    VistasPrueba vistas;
    ServiciosPersonajes* personajesAntes = nullptr;
    NombresAparatos nombres;
    MundoGrabaCarga* mundoAntes = nullptr;
};

// ---- Switches -----------------------------------------------------------------------------------

// Out of reach the commando walks (accepting the order aloud), within reach he only turns (no
// reply); a switch that names a view has it shown, one that names none does not; the crouched
// commando plays the crouched throw, which has no time mark, so the switch is used as it ends; the
// standing throw uses it on its mark. Either way it is used exactly once, and the end is said.
TEST_F(Aparatos, SwitchIsThrownOnceFromNearOrFar)
{
    AUUsarInterruptor* palanca = Accion<AUUsarInterruptor>();
    ASSERT_NE(palanca, nullptr) << "the commando's data give him the switch";
    struct Caso {
        const char* nombre;
        bool cerca;
        bool conVista;
        bool agachado;
        int32_t animacion;
    } const casos[] = {
        {"far, with a view", false, true, false, ANIM_USAR_INTERRUPTOR},
        {"far, without a view", false, false, false, ANIM_USAR_INTERRUPTOR},
        {"within reach", true, false, false, ANIM_USAR_INTERRUPTOR},
        {"crouched, within reach", true, false, true, ANIM_USAR_INTERRUPTOR_EN_TIERRA},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        rec->eventos.clear();
        rec->deComando.clear();
        voces.voces.clear();
        vistas.pedidas.clear();
        DatosInterruptor datos;
        datos.vistaLarga = 1;
        if (c.conVista) datos.vista = {8, PosMundo{1700.0f, 900.0f, 0.0f, nullptr}};
        aparato.SetTipoCompor(TPB_INTERRUPTOR, &datos);
        if (c.cerca) {
            DaVolumen(aparato);
            const Vector3D& p = comando->GetPosicion();
            aparato.SetPosicion({p.x + 20.0f, p.y, p.z}, comando->GetPoligono(), 0);
        }
        comando->SetEstadoFisico(c.agachado ? FST_AGACHADO : FST_ANDANDO);
        Orden orden = OrdenBicho(V_USA_INTERRUPTOR, &aparato);
        ASSERT_TRUE(palanca->ProcesaOrden(&orden));
        EXPECT_EQ(palanca->GetEstado(),
                  c.cerca ? AUUsarInterruptor::INTERRUPTOR_ENCARANDO : AUUsarInterruptor::INTERRUPTOR_ACERCANDOSE);
        EXPECT_EQ(Oida(VOZ_EMPEZAR), !c.cerca);
        if (!c.cerca) Llega(*palanca);
        ASSERT_EQ(palanca->GetEstado(), AUUsarInterruptor::INTERRUPTOR_ENCARANDO);
        Llega(*palanca);
        ASSERT_EQ(palanca->GetEstado(), AUUsarInterruptor::INTERRUPTOR_USANDO);
        EXPECT_EQ(AnimacionPuesta(), c.animacion);
        EXPECT_EQ(vistas.pedidas, c.conVista ? std::vector<int32_t>{8} : std::vector<int32_t>{});
        EXPECT_FALSE(palanca->IsIninterrumpible()) << "a switch being thrown survives a teleport";
        ParametrosPersonaje p;
        palanca->EntregaResultado(&p);
        EXPECT_TRUE(p.IsCapacidad(AUUsarInterruptor::CAPACIDAD_USANDO));
        int32_t ticks = 0;
        for (; ticks < 100 && palanca->IsActiva(); ++ticks) {
            Anima();
            palanca->Paso();
            if (c.agachado && palanca->IsActiva()) EXPECT_TRUE(rec->eventos.empty()) << "not before the end";
        }
        EXPECT_FALSE(palanca->IsActiva());
        EXPECT_EQ(rec->eventos, Eventos{AUUsarInterruptor::EVENTO_USADO});
        EXPECT_EQ(rec->deComando, std::vector<bool>{true});
        EXPECT_TRUE(Oida(VOZ_HECHO));
        aparato.SetVolumenColision(nullptr);
        aparato.SetPosicion({1540.0f, 900.0f, aparato.GetPosicion().z}, aparato.GetPoligono(), 0);
    }
}

// A throw cut short while operating (before its mark) still uses the switch once and completes the
// pose; cut during the walk or the turn it does not. A null switch is refused aloud.
TEST_F(Aparatos, SwitchCutShortWhileOperatingIsStillUsed)
{
    AUUsarInterruptor* palanca = Accion<AUUsarInterruptor>();
    ASSERT_NE(palanca, nullptr);
    DatosInterruptor datos;
    aparato.SetTipoCompor(TPB_INTERRUPTOR, &datos);
    struct Caso {
        const char* nombre;
        int32_t hasta;
        bool usado;
    } const casos[] = {
        {"walking", AUUsarInterruptor::INTERRUPTOR_ACERCANDOSE, false},
        {"turning", AUUsarInterruptor::INTERRUPTOR_ENCARANDO, false},
        {"operating", AUUsarInterruptor::INTERRUPTOR_USANDO, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        rec->eventos.clear();
        Orden orden = OrdenBicho(V_USA_INTERRUPTOR, &aparato);
        ASSERT_TRUE(palanca->ProcesaOrden(&orden));
        for (int32_t i = 0; i < 3 && palanca->GetEstado() != c.hasta; ++i) Llega(*palanca);
        ASSERT_EQ(palanca->GetEstado(), c.hasta);
        palanca->Finaliza(FIN_ORDEN);
        EXPECT_FALSE(palanca->IsActiva());
        EXPECT_EQ(rec->eventos, c.usado ? Eventos{AUUsarInterruptor::EVENTO_USADO} : Eventos{});
        EXPECT_FALSE(palanca->IsEfectoAplicado()) << "cleared for the next throw";
    }
    voces.voces.clear();
    Orden nula = OrdenBicho(V_USA_INTERRUPTOR, nullptr);
    EXPECT_TRUE(palanca->ProcesaOrden(&nula));
    EXPECT_FALSE(palanca->IsActiva());
    EXPECT_TRUE(Oida(VOZ_RECHAZO));
}

// The switch kinds of the data: the generic kind always, the others by name, unknown ones ignored;
// the mask goes to the status record with the switch capability.
TEST_F(Aparatos, SwitchKindsFromTheData)
{
    struct Caso {
        const char* texto;
        uint32_t mascara;
    } const casos[] = {
        {"[ ]", INTERRUPTOR_GENERICO},
        {"[ .INTERRUPTORES ( NULO ) ]", INTERRUPTOR_GENERICO},
        {"[ .INTERRUPTORES ( RUEDA ) ]", INTERRUPTOR_GENERICO | INTERRUPTOR_RUEDA},
        {"[ .INTERRUPTORES ( PALANCA RUEDA GENERICO ) ]",
         INTERRUPTOR_GENERICO | INTERRUPTOR_RUEDA | INTERRUPTOR_PALANCA},
        {"[ .INTERRUPTORES ( MANIVELA ) ]", INTERRUPTOR_GENERICO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        auto accion = Propia<AUUsarInterruptor>(c.texto);
        EXPECT_EQ(accion->GetMascara(), c.mascara);
        ParametrosPersonaje p;
        accion->EntregaResultado(&p);
        EXPECT_EQ(p.mascaraInterruptores, c.mascara);
        EXPECT_TRUE(p.IsCapacidad(AUUsarInterruptor::CAPACIDAD_INTERRUPTORES));
        EXPECT_FALSE(p.IsCapacidad(AUUsarInterruptor::CAPACIDAD_USANDO));
    }
}

// ---- Telephones ---------------------------------------------------------------------------------

class Telefono : public Aparatos {
protected:
    void SetUp() override
    {
        Aparatos::SetUp();
        if (HasFatalFailure()) return;
        telefono = Accion<AUUsarTelefono>();
        ASSERT_NE(telefono, nullptr) << "the commando's data give him the telephone";
        aparato.SetTipoCompor(TPB_TELEFONO, &datosTelefono);
        datosOtro.vista = {8, PosMundo{1800.0f, 900.0f, 0.0f, nullptr}};
        otro.SetTipoCompor(TPB_TELEFONO, &datosOtro);
    }
    // From the order to the call: walk, turn, pick-up animation, talking.
    void HastaHablar()
    {
        Ordena(OrdenBicho(V_USA_TELEFONO, &aparato));
        ASSERT_EQ(compor->GetAccionActual(), telefono);
        ASSERT_EQ(telefono->GetEstado(), AUUsarTelefono::TELEFONO_ACERCANDOSE);
        Llega(*telefono);
        ASSERT_EQ(telefono->GetEstado(), AUUsarTelefono::TELEFONO_ENCARANDO);
        Llega(*telefono);
        ASSERT_EQ(telefono->GetEstado(), AUUsarTelefono::TELEFONO_DESCOLGANDO);
        EXPECT_EQ(AnimacionPuesta(), ANIM_DESCOLGAR_TELEFONO);
        for (int32_t i = 0; i < 100 && telefono->GetEstado() == AUUsarTelefono::TELEFONO_DESCOLGANDO; ++i) {
            Anima();
            telefono->Paso();
        }
        ASSERT_EQ(telefono->GetEstado(), AUUsarTelefono::TELEFONO_HABLANDO);
    }
    AUUsarTelefono* telefono = nullptr;
};

// Picked up, the telephone hears of the call with the caller and the configured point flag, and the
// other end's view is shown; the commando talks until something ends the call.
TEST_F(Telefono, PickedUpTheCallIsTold)
{
    HastaHablar();
    EXPECT_EQ(rec->eventos, Eventos{AUUsarTelefono::EVENTO_DESCOLGADO});
    EXPECT_EQ(rec->llamada.llamante, comando);
    EXPECT_EQ(rec->llamada.puedoMandarAPunto, 0);
    EXPECT_EQ(AnimacionPuesta(), ANIM_HABLAR_POR_TELEFONO);
    EXPECT_EQ(vistas.pedidas, std::vector<int32_t>{8});
    EXPECT_EQ(vistas.ultima.x, 1800.0f);
    EXPECT_EQ(telefono->GetIdVista(), 40);
    ParametrosPersonaje p;
    telefono->EntregaResultado(&p);
    EXPECT_FALSE(p.IsCapacidad(AUUsarTelefono::CAPACIDAD_TELEFONO)) << "not while talking";
    for (int32_t i = 0; i < 50; ++i) {
        Anima();
        telefono->Paso();
    }
    EXPECT_EQ(telefono->GetEstado(), AUUsarTelefono::TELEFONO_HABLANDO);
}

// However the call ends (the hang-up order, the stop order, message 240, a replacing order), the
// telephone is told it was hung up first, the hang-up animation plays, and only then does the
// action end, its view go and a replacing order start.
TEST_F(Telefono, HangsUpFirstWith237)
{
    struct Caso {
        const char* nombre;
        std::function<void()> corta;
        bool sustituye;
    };
    AUUsarRadio* radio = Accion<AUUsarRadio>();
    ASSERT_NE(radio, nullptr);
    const Caso casos[] = {
        {"hang-up order", [&] { Ordena(OrdenBicho(V_CUELGA_TELEFONO, &aparato)); }, false},
        {"stop order", [&] { Ordena(OrdenDe(V_DEJA_DE_IR)); }, false},
        {"message 240", [&] { EXPECT_TRUE(telefono->ProcesaMensaje(AUUsarTelefono::MENSAJE_CUELGA, nullptr)); }, false},
        {"replacing order", [&] { Ordena(OrdenBicho(V_USA_RADIO, &otro)); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        rec->eventos.clear();
        recOtro->eventos.clear();
        vistas.quitadas.clear();
        datosTelefono.enUso = 0;
        HastaHablar();
        c.corta();
        EXPECT_EQ(rec->eventos, (Eventos{AUUsarTelefono::EVENTO_DESCOLGADO, AUUsarTelefono::EVENTO_COLGADO}));
        ASSERT_EQ(telefono->GetEstado(), AUUsarTelefono::TELEFONO_COLGANDO);
        EXPECT_EQ(AnimacionPuesta(), ANIM_COLGAR_TELEFONO);
        EXPECT_EQ(compor->GetAccionActual(), telefono);
        EXPECT_EQ(compor->GetOrdenPendiente().tipo, c.sustituye ? V_USA_RADIO : V_NULO);
        EXPECT_TRUE(vistas.quitadas.empty());
        for (int32_t i = 0; i < 100 && telefono->IsActiva(); ++i) {
            Anima();
            compor->PasoAccionActual(false);
        }
        EXPECT_FALSE(telefono->IsActiva());
        EXPECT_EQ(vistas.quitadas, std::vector<int32_t>{vistas.siguiente - 1}) << "the call's view goes with it";
        if (c.sustituye) {
            EXPECT_EQ(compor->GetAccionActual(), radio) << "the radio starts after the hang-up";
            EXPECT_TRUE(radio->IsActiva());
            radio->Finaliza(FIN_PROPIO);
        }
        EXPECT_EQ(rec->eventos.size(), 2u) << "hung up once";
    }
}

// A telephone in use, or without data, ends the action on the order; one taken while the commando
// walks to it brakes the walk; a call stopped before the receiver is up plays no hang-up.
TEST_F(Telefono, BusyOrLostTelephonesEndTheCall)
{
    struct Caso {
        const char* nombre;
        uint8_t enUso;
        bool sinDatos;
    } const ocupados[] = {{"in use", 1, false}, {"without data", 0, true}};
    for (const Caso& c : ocupados) {
        SCOPED_TRACE(c.nombre);
        datosTelefono.enUso = c.enUso;
        aparato.SetTipoCompor(TPB_TELEFONO, c.sinDatos ? nullptr : &datosTelefono);
        Orden orden = OrdenBicho(V_USA_TELEFONO, &aparato);
        EXPECT_TRUE(telefono->ProcesaOrden(&orden));
        EXPECT_FALSE(telefono->IsActiva());
        EXPECT_EQ(comando->GetEstadoByte1(), 0) << "the busy mark is cleared";
    }
    datosTelefono.enUso = 0;
    aparato.SetTipoCompor(TPB_TELEFONO, &datosTelefono);

    // Taken by someone else during the walk: the walk brakes and the action ends once stopped.
    Orden orden = OrdenBicho(V_USA_TELEFONO, &aparato);
    ASSERT_TRUE(telefono->ProcesaOrden(&orden));
    datosTelefono.enUso = 1;
    telefono->Paso();
    EXPECT_EQ(telefono->GetEstado(), AUUsarTelefono::TELEFONO_FRENANDO);
    Llega(*telefono);
    EXPECT_FALSE(telefono->IsActiva());
    datosTelefono.enUso = 0;

    // Stopped while turning to it: it ends at once, with nothing to hang up.
    rec->eventos.clear();
    ASSERT_TRUE(telefono->ProcesaOrden(&orden));
    Llega(*telefono);
    ASSERT_EQ(telefono->GetEstado(), AUUsarTelefono::TELEFONO_ENCARANDO);
    Orden cuelga = OrdenBicho(V_CUELGA_TELEFONO, &aparato);
    ASSERT_TRUE(telefono->ProcesaOrden(&cuelga));
    EXPECT_FALSE(telefono->IsActiva());
    EXPECT_NE(AnimacionPuesta(), ANIM_COLGAR_TELEFONO);
    EXPECT_TRUE(rec->eventos.empty());
}

// ---- Radios -------------------------------------------------------------------------------------

// A radio faced within 5 degrees on arrival is used at once; otherwise the commando turns first and
// then says it is done. A stop while walking upright brakes the walk.
TEST_F(Aparatos, RadioFacedWithinFiveDegreesIsUsedWithoutTurning)
{
    AUUsarRadio* radio = Accion<AUUsarRadio>();
    ASSERT_NE(radio, nullptr) << "the commando's data give him the radio";
    struct Caso {
        const char* nombre;
        double grados;
        bool gira;
    } const casos[] = {{"facing it", 0.0, false}, {"4 degrees off", 4.0, false}, {"20 degrees off", 20.0, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        rec->eventos.clear();
        voces.voces.clear();
        Orden orden = OrdenBicho(V_USA_RADIO, &aparato);
        ASSERT_TRUE(radio->ProcesaOrden(&orden));
        ASSERT_EQ(radio->GetEstado(), AUUsarRadio::RADIO_ACERCANDOSE);
        Mira(aparato, c.grados);
        Llega(*radio);
        if (c.gira) {
            EXPECT_EQ(radio->GetEstado(), AUUsarRadio::RADIO_ENCARANDO);
            EXPECT_TRUE(rec->eventos.empty());
            Llega(*radio);
        }
        EXPECT_FALSE(radio->IsActiva());
        EXPECT_EQ(rec->eventos, Eventos{AUUsarRadio::EVENTO_USADA});
        EXPECT_EQ(rec->deComando, std::vector<bool>{true});
        rec->deComando.clear();
        EXPECT_EQ(Oida(VOZ_HECHO), c.gira);
    }
    Orden orden = OrdenBicho(V_USA_RADIO, &aparato);
    Orden para = OrdenDe(V_DEJA_DE_IR);
    ASSERT_TRUE(radio->ProcesaOrden(&orden));
    ASSERT_TRUE(radio->ProcesaOrden(&para));
    EXPECT_EQ(radio->GetEstado(), AUUsarRadio::RADIO_FRENANDO);
    Llega(*radio);
    EXPECT_FALSE(radio->IsActiva());
    Orden nula = OrdenBicho(V_USA_RADIO, nullptr);
    EXPECT_TRUE(radio->ProcesaOrden(&nula)) << "taken without effect";
    EXPECT_FALSE(radio->IsActiva());
}

// ---- Acting on named objects --------------------------------------------------------------------

// The named objects are looked up on the late pass: a name the world has becomes known (once, in
// the status record), a name it has not is dropped for good; a name over 31 characters refuses the
// data.
TEST_F(Aparatos, ActOnNamesResolveOnceAndUnknownNamesAreDropped)
{
    const std::string largo31(31, 'N');
    const std::string largo32(32, 'N');
    struct Caso {
        std::string nombres;
        int32_t configura;
        size_t conocidos;
    } const casos[] = {
        {"Barril", 0, 1}, {"Barril NoHayTal", 0, 1}, {"NoHayTal", 0, 0}, {largo31, 0, 0}, {"Barril " + largo32, 1, 0},
    };
    Bicho* barril = escena.GetMundo().BuscaBicho("Barril");
    ASSERT_NE(barril, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombres);
        auto accion = std::make_unique<AUActuarSobre>();
        FicheroDatosTexto datos;
        ASSERT_EQ(datos.LeeTexto(("[ .TOKENSACTUASOBRE ( " + c.nombres + " ) ]").c_str(), nullptr), 0);
        ASSERT_EQ(accion->Configura(datos.GetRaiz()), c.configura);
        if (c.configura != 0) {
            EXPECT_TRUE(accion->GetPendientes().empty());
            continue;
        }
        ASSERT_EQ(accion->Engancha(comando, compor), 0);
        ParametrosPersonaje p;
        accion->EntregaResultado(&p);
        EXPECT_EQ(p.conocidos.GetCuenta(), 0) << "nothing is known before the late pass";
        accion->AlEntrarEnMundo();
        EXPECT_TRUE(accion->GetPendientes().empty());
        accion->AlEntrarEnMundo();
        accion->EntregaResultado(&p);
        accion->EntregaResultado(&p);
        EXPECT_EQ(size_t(p.conocidos.GetCuenta()), c.conocidos);
        EXPECT_EQ(accion->GetResueltos().size(), c.conocidos);
        if (c.conocidos != 0) EXPECT_TRUE(p.conocidos.Contiene(barril));
    }
}

// On its order the commando walks (or only turns, within reach) and uses the object; the order is
// never reported taken. Diving, he neither answers nor refuses aloud.
TEST_F(Aparatos, ActOnUsesTheObjectAndKeepsQuietWhileDiving)
{
    AUActuarSobre* actuar = Accion<AUActuarSobre>();
    ASSERT_NE(actuar, nullptr) << "the commando's data give him the named objects";
    struct Caso {
        const char* nombre;
        bool buceando;
        bool cerca;
        bool nulo;
    } const casos[] = {
        {"walking", false, false, false},
        {"within reach", false, true, false},
        {"diving, within reach", true, true, false},
        {"no object", false, false, true},
        {"no object, diving", true, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        rec->eventos.clear();
        voces.voces.clear();
        if (c.cerca) {
            DaVolumen(aparato);
            const Vector3D& p = comando->GetPosicion();
            aparato.SetPosicion({p.x + 20.0f, p.y, p.z}, comando->GetPoligono(), 0);
        }
        comando->SetEstadoFisico(c.buceando ? FST_BUCEANDO : FST_ANDANDO);
        Orden orden = OrdenBicho(V_ACTUAR_SOBRE, c.nulo ? nullptr : &aparato);
        EXPECT_FALSE(actuar->ProcesaOrden(&orden));
        if (c.nulo) {
            EXPECT_FALSE(actuar->IsActiva());
            EXPECT_EQ(Oida(VOZ_RECHAZO), !c.buceando);
            continue;
        }
        EXPECT_EQ(Oida(VOZ_EMPEZAR), !c.buceando && !c.cerca);
        EXPECT_TRUE(actuar->IsIninterrumpible());
        if (!c.cerca) Llega(*actuar);
        ASSERT_EQ(actuar->GetEstado(), AUActuarSobre::ACTUAR_ENCARANDO);
        Llega(*actuar);
        EXPECT_FALSE(actuar->IsActiva());
        EXPECT_EQ(rec->eventos, Eventos{AUActuarSobre::EVENTO_ACTUADO});
        EXPECT_EQ(Oida(VOZ_HECHO), !c.buceando);
        aparato.SetVolumenColision(nullptr);
        aparato.SetPosicion({1540.0f, 900.0f, aparato.GetPosicion().z}, aparato.GetPoligono(), 0);
    }
    comando->SetEstadoFisico(FST_ANDANDO);
}

// ---- Interacting --------------------------------------------------------------------------------

// An entity that offers interaction is walked to, faced and told; one that stops offering on the
// way is left without a word; one that never offered is refused.
TEST_F(Aparatos, InteractionOnlyWithWhoOffersIt)
{
    AUInteractuar* habla = Accion<AUInteractuar>();
    ASSERT_NE(habla, nullptr) << "the commando's data give him the interaction";
    struct Caso {
        const char* nombre;
        bool ofrece;
        int32_t dejaEn;  // the state in which it stops offering; 0 never
        Eventos eventos;
    } const casos[] = {
        {"offers", true, 0, {AUInteractuar::EVENTO_INTERACCION}},
        {"stops while approached", true, AUInteractuar::INTERACTUAR_ACERCANDOSE, {}},
        {"stops while faced", true, AUInteractuar::INTERACTUAR_ENCARANDO, {}},
        {"never offers", false, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        rec->eventos.clear();
        voces.voces.clear();
        aparato.SetEstado(PALABRA_ENTIDAD, c.ofrece ? 0 : AUInteractuar::VIDA_YA_NO_HABLA);
        Orden orden = OrdenBicho(V_INTERACTUO_CONTIGO, &aparato);
        EXPECT_TRUE(habla->ProcesaOrden(&orden));
        if (!c.ofrece) {
            EXPECT_FALSE(habla->IsActiva());
            EXPECT_TRUE(Oida(VOZ_RECHAZO));
            continue;
        }
        EXPECT_TRUE(Oida(VOZ_EMPEZAR));
        for (int32_t i = 0; i < 3 && habla->IsActiva(); ++i) {
            if (habla->GetEstado() == c.dejaEn) aparato.SetEstado(PALABRA_ENTIDAD, AUInteractuar::VIDA_YA_NO_HABLA);
            Llega(*habla);
        }
        EXPECT_FALSE(habla->IsActiva());
        EXPECT_EQ(rec->eventos, c.eventos);
        EXPECT_EQ(comando->GetEstadoByte1(), 0);
    }
}

// Someone riding is walked to where the carrier stands; and the one told is the rider.
TEST_F(Aparatos, InteractionWithARiderGoesToTheCarrier)
{
    AUInteractuar* habla = Accion<AUInteractuar>();
    ASSERT_NE(habla, nullptr);
    for (Bicho* montura : {static_cast<Bicho*>(nullptr), &otro}) {
        SCOPED_TRACE(montura != nullptr ? "riding" : "on foot");
        rec->eventos.clear();
        aparato.SetVehiculo(montura);
        Orden orden = OrdenBicho(V_INTERACTUO_CONTIGO, &aparato);
        EXPECT_TRUE(habla->ProcesaOrden(&orden));
        ASSERT_TRUE(habla->IsActiva());
        EXPECT_EQ(compor->GetGestorMovimiento()->GetObjetivo(), montura != nullptr ? montura : &aparato);
        EXPECT_EQ(habla->GetObjetivo(), &aparato);
        Llega(*habla);
        Llega(*habla);
        EXPECT_FALSE(habla->IsActiva());
        EXPECT_EQ(rec->eventos, Eventos{AUInteractuar::EVENTO_INTERACCION});
        EXPECT_TRUE(recOtro->eventos.empty());
    }
    aparato.SetVehiculo(nullptr);
}

// ---- Saves --------------------------------------------------------------------------------------

// Each action saves its running state and reads it back the same; a state out of range or a cut
// block is refused and leaves the action idle.
TEST_F(Aparatos, SavedDeviceActionsReadBackAndDamageIsRefused)
{
    PonMundoGrabaCarga(&nombres);
    auto guarda = [](AccionUsuario& a) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); });
    };
    auto carga = [](AccionUsuario& a, const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); }, b);
    };
    AccionUsuario base;
    ASSERT_EQ(base.Configura(nullptr), 0);
    ASSERT_EQ(base.Engancha(comando, compor), 0);
    const size_t inicio = guarda(base).size();

    aparato.SetTipoCompor(TPB_TELEFONO, &datosTelefono);
    auto interruptor = Propia<AUUsarInterruptor>("[ .INTERRUPTORES ( RUEDA ) ]");
    auto telefono = Propia<AUUsarTelefono>("[ .PUEDO_MANDAR_A_PUNTO 1 ]");
    auto radio = Propia<AUUsarRadio>("[ ]");
    auto actuar = Propia<AUActuarSobre>("[ ]");
    auto habla = Propia<AUInteractuar>("[ ]");
    for (auto [accion, tipo] : {std::pair<AccionUsuario*, int32_t>{interruptor.get(), V_USA_INTERRUPTOR},
                                {telefono.get(), V_USA_TELEFONO},
                                {radio.get(), V_USA_RADIO},
                                {actuar.get(), V_ACTUAR_SOBRE},
                                {habla.get(), V_INTERACTUO_CONTIGO}}) {
        Orden orden = OrdenBicho(tipo, &aparato);
        accion->Comienza(&orden);
        ASSERT_TRUE(accion->IsActiva()) << tipo;
    }
    struct Caso {
        const char* que;
        AccionUsuario* accion;
        std::function<std::unique_ptr<AccionUsuario>()> crea;
        int32_t estadoMalo;
    } const casos[] = {
        {"switch", interruptor.get(), [] { return std::make_unique<AUUsarInterruptor>(); }, 5},
        {"telephone", telefono.get(), [] { return std::make_unique<AUUsarTelefono>(); }, 8},
        {"radio", radio.get(), [] { return std::make_unique<AUUsarRadio>(); }, 4},
        {"act on", actuar.get(), [] { return std::make_unique<AUActuarSobre>(); }, 3},
        {"interact", habla.get(), [] { return std::make_unique<AUInteractuar>(); }, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::vector<uint8_t> bytes = guarda(*c.accion);
        ASSERT_GE(bytes.size(), inicio + 4);
        std::unique_ptr<AccionUsuario> leida = c.crea();
        ASSERT_EQ(carga(*leida, bytes), 0);
        EXPECT_TRUE(leida->IsActiva());
        EXPECT_EQ(guarda(*leida), bytes);
        for (const int32_t malo : {c.estadoMalo, -1}) {
            std::vector<uint8_t> mala = bytes;
            std::memcpy(&mala[inicio], &malo, 4);
            std::unique_ptr<AccionUsuario> rota = c.crea();
            EXPECT_EQ(carga(*rota, mala), 1) << malo;
            EXPECT_FALSE(rota->IsActiva());
        }
        const std::vector<uint8_t> corta(bytes.begin(), bytes.end() - 1);
        std::unique_ptr<AccionUsuario> cortada = c.crea();
        EXPECT_EQ(carga(*cortada, corta), 1);
        EXPECT_FALSE(cortada->IsActiva());
    }
    AUUsarInterruptor propio;
    ASSERT_EQ(carga(propio, guarda(*interruptor)), 0);
    EXPECT_EQ(propio.GetMascara(), INTERRUPTOR_GENERICO | INTERRUPTOR_RUEDA);
    for (AccionUsuario* a : {static_cast<AccionUsuario*>(interruptor.get()),
                             static_cast<AccionUsuario*>(telefono.get()), static_cast<AccionUsuario*>(radio.get()),
                             static_cast<AccionUsuario*>(actuar.get()), static_cast<AccionUsuario*>(habla.get())})
        a->Finaliza(FIN_PROPIO);
}

// The known objects save by name with their count; on load the ones still found come back, and a
// count larger than the block could hold is refused before any name is read.
TEST_F(Aparatos, SavedKnownObjectsAreCountCheckedAgainstTheBlock)
{
    PonMundoGrabaCarga(&nombres);
    auto actuar = Propia<AUActuarSobre>("[ .TOKENSACTUASOBRE ( Barril Caja ) ]");
    actuar->AlEntrarEnMundo();
    ASSERT_EQ(actuar->GetResueltos().size(), 2u);
    Bicho* barril = actuar->GetResueltos()[0];
    nombres.nombres.push_back({"Barril", barril});
    nombres.nombres.push_back({"Caja", actuar->GetResueltos()[1]});
    auto guarda = [](AccionUsuario& a) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); });
    };
    auto carga = [](AccionUsuario& a, const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); }, b);
    };
    const std::vector<uint8_t> bytes = guarda(*actuar);
    AUActuarSobre leida;
    ASSERT_EQ(carga(leida, bytes), 0);
    EXPECT_EQ(leida.GetResueltos(), actuar->GetResueltos());

    // Caja gone from the world: only Barril comes back.
    nombres.nombres.pop_back();
    AUActuarSobre sinCaja;
    ASSERT_EQ(carga(sinCaja, bytes), 0);
    EXPECT_EQ(sinCaja.GetResueltos(), std::vector<Bicho*>{barril});
    nombres.nombres.push_back({"Caja", actuar->GetResueltos()[1]});

    // The count sits right after the (empty) object name; every count the rest cannot hold fails.
    AUActuarSobre vacia;
    ASSERT_EQ(vacia.Configura(nullptr), 0);
    ASSERT_EQ(vacia.Engancha(comando, compor), 0);
    const size_t posCuenta = guarda(vacia).size() - 4;
    uint32_t cuenta = 0;
    std::memcpy(&cuenta, &bytes[posCuenta], 4);
    ASSERT_EQ(cuenta, 2u);
    for (const uint32_t mala : {3u, 1000u, 0x40000000u, 0xFFFFFFFFu}) {
        std::vector<uint8_t> rota = bytes;
        std::memcpy(&rota[posCuenta], &mala, 4);
        AUActuarSobre r;
        EXPECT_EQ(carga(r, rota), 1) << mala;
        EXPECT_TRUE(r.GetResueltos().empty()) << mala;
        EXPECT_FALSE(r.IsActiva());
    }
}

}  // namespace
