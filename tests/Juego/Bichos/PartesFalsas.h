#pragma once
// Recording stand-ins for the parts of a bicho that later parts of the game build (its motor, its
// senses, its passenger part and cabin, its approach data, logical state and aimer, the mission's
// switches, the trace kinds and the world's lights): every such part is a
// small record handed to the bicho as an opaque pointer of the part's class, and every call the
// bicho makes on it is written to one log as "<part>.<operation>", so that a test can read the
// order of a tick or of a read step by step. The senses are made through their class registries,
// whose rows these stand-ins fill for as long as they live.
//
// The parts that are built (animators, placed objects, actions, volumes, zones, carried items)
// are the real ones. Behaviours are real `Compor` classes of the test, put in the behaviour
// registry's rows "ComporUsuario" (a behaviour that logs every call) and "ComporCamion" (one
// that refuses every owner); "ComporTanque" stays a class not built yet.
//
// The world (`MundoDosEscenas`) has two scenes: "EXTERIOR" (scene 0), a floor at height 2 over
// the square from -1000 to 1000, and "SOTANO" (scene 1), a single floor polygon around
// (100, 200) at height -3.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Mundo/EscenasNombradas.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/FilaSustituta.h"
#include "Juego/Registros/RegistroMotor.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

namespace prueba_bichos {

// Where every stand-in writes.
inline std::vector<std::string>& Registro()
{
    static std::vector<std::string> registro;
    return registro;
}
inline void Anota(const std::string& texto) { Registro().push_back(texto); }

// A behaviour that logs every call the bicho makes on it.
class ComporGrabador : public Compor {
public:
    ComporGrabador() { ++vivos; }
    ~ComporGrabador() override
    {
        --vivos;
        Anota("compor.~");
    }
    void Actualiza() override { Anota("compor.Actualiza"); }
    void RecibeEvento(int32_t codigo, void*) override { Anota("compor.RecibeEvento " + std::to_string(codigo)); }
    int32_t Inicializa(const NodoDatos* nodo) override
    {
        Anota("compor.Inicializa");
        Compor::Inicializa(nodo);
        return nodo != nullptr && nodo->GetBool("FALLA", false) ? 1 : 0;
    }
    int32_t SetDueno(Bicho* b) override
    {
        Anota("compor.SetDueno");
        return Compor::SetDueno(b);
    }
    void PublicaTipo() override { Anota("compor.PublicaTipo"); }
    void PostActualiza() override { Anota("compor.PostActualiza"); }
    static inline int vivos = 0;
};

// A behaviour that refuses every owner.
class ComporSinDueno : public ComporGrabador {
public:
    int32_t SetDueno(Bicho*) override
    {
        Anota("compor.SetDueno");
        return 1;
    }
};

// A part: its kind.
struct ParteFalsa {
    std::string tipo;
};

template <class T>
T* Opaca(ParteFalsa* p)
{
    return reinterpret_cast<T*>(p);
}
template <class T>
ParteFalsa* Real(const T* p)
{
    return reinterpret_cast<ParteFalsa*>(const_cast<T*>(p));
}

// The two scenes described above, with their names, as the running world (`g_Mundo`).
class MundoDosEscenas : public prueba_mundo::EscenasNombradas {
public:
    MundoDosEscenas()
        : EscenasNombradas({{"EXTERIOR", std::vector<float>{-1000, -1000, 1000, 1000, 2}},
                            {"SOTANO", std::vector<float>{90, 190, 110, 210, -3}}})
    {}
    // The floor of scene 0.
    PoligonoMapa* Suelo() const { return EscenasNombradas::Suelo(0); }
};

// The recording stand-ins of the parts built later; the motor row "MotorPeaton" counts as built
// (its motor is made by `CreaMotor`), and a configuration node with "FALLA" 1 fails.
class ServiciosGrabadores : public ServiciosMotorBicho,
                            public ServiciosSentidosBicho,
                            public ServiciosVehiculoBicho,
                            public ServiciosNavegacionBicho,
                            public ServiciosMisionBicho,
                            public ServiciosTrazasBicho,
                            public CaraLuces {
public:
    ServiciosGrabadores()
    {
        Registro().clear();
        actual = this;
        PonServiciosMotorBicho(this);
        PonServiciosSentidosBicho(this);
        PonServiciosVehiculoBicho(this);
        PonServiciosNavegacionBicho(this);
        PonServiciosMisionBicho(this);
        PonServiciosTrazasBicho(this);
        PonCaraLuces(this);
    }
    ~ServiciosGrabadores() override
    {
        PonCaraLuces(nullptr);
        PonServiciosTrazasBicho(nullptr);
        PonServiciosMisionBicho(nullptr);
        PonServiciosNavegacionBicho(nullptr);
        PonServiciosVehiculoBicho(nullptr);
        PonServiciosSentidosBicho(nullptr);
        PonServiciosMotorBicho(nullptr);
        actual = nullptr;
        EXPECT_TRUE(vivas.empty()) << "parts left alive: " << vivas.size();
        for (ParteFalsa* p : vivas) delete p;
    }

    ParteFalsa* Nueva(const std::string& tipo)
    {
        ParteFalsa* p = new ParteFalsa{tipo};
        vivas.insert(p);
        Anota(tipo + ".Crea");
        return p;
    }
    template <class T>
    void Destruye(T* parte)
    {
        ParteFalsa* p = Real(parte);
        Anota(p->tipo + ".Destruye");
        EXPECT_EQ(vivas.erase(p), 1u) << p->tipo << " destroyed twice or never made";
        delete p;
    }
    static int32_t Falla(const NodoDatos* n) { return n == nullptr || n->GetBool("FALLA", false) ? 1 : 0; }
    template <class T>
    void Op(const T* parte, const std::string& operacion)
    {
        Anota(Real(parte)->tipo + "." + operacion);
    }

    Motor* CreaMotor(const char* c) override
    {
        return std::string(c).rfind("Desconocido", 0) == 0 ? nullptr : Opaca<Motor>(Nueva("motor"));
    }
    int32_t ConfiguraMotor(Motor* m, const NodoDatos* n, Bicho*) override { return Op(m, "Configura"), Falla(n); }
    void IniciaMotor(Motor* m) override { Op(m, "Inicia"); }
    void InicioTickMotor(Motor* m) override { Op(m, "InicioTick"); }
    void TrasCargaMotor(Motor* m) override { Op(m, "TrasCarga"); }
    bool IsSueloMarcadoMotor(Motor* m) override { return Op(m, "IsSueloMarcado"), sueloMarcadoMotor; }
    void DestruyeMotor(Motor* m) override { Destruye(m); }

    int32_t ConfiguraVista(Vista* v, const NodoDatos* n, Bicho*) override { return Op(v, "Configura"), Falla(n); }
    void IniciaVista(Vista* v) override { Op(v, "Inicia"); }
    void ActualizaVista(Vista* v) override { Op(v, "Actualiza"); }
    void DestruyeVista(Vista* v) override { Destruye(v); }
    void VinculaOido(Oido* o, Bicho*) override { Op(o, "Vincula"); }
    void ActivaOido(Oido* o, bool si) override { Op(o, si ? "Activa" : "Desactiva"); }
    void ActualizaOido(Oido* o) override { Op(o, "Actualiza"); }
    void DestruyeOido(Oido* o) override { Destruye(o); }
    void VinculaOlfato(Olfato* o, Bicho*, float alcance) override
    {
        alcanceOlfato = alcance;
        Op(o, "Vincula");
    }
    void ActivaOlfato(Olfato* o, bool si) override { Op(o, si ? "Activa" : "Desactiva"); }
    void ActualizaOlfato(Olfato* o) override { Op(o, "Actualiza"); }
    void DestruyeOlfato(Olfato* o) override { Destruye(o); }

    PasajeroBicho* CreaPasajero() override { return Opaca<PasajeroBicho>(Nueva("pasajero")); }
    int32_t InicializaPasajero(PasajeroBicho* p, Bicho*, const NodoDatos* n) override
    {
        return Op(p, "Inicializa"), Falla(n);
    }
    void IniciaPasajero(PasajeroBicho* p) override { Op(p, "Inicia"); }
    void ActualizaPasajero(PasajeroBicho* p) override { Op(p, "Actualiza"); }
    void TrasCargaPasajero(PasajeroBicho* p) override { Op(p, "TrasCarga"); }
    void DestruyePasajero(PasajeroBicho* p) override { Destruye(p); }
    Habitaculo* CreaHabitaculo(Bicho*, const NodoDatos* n) override
    {
        return Falla(n) ? nullptr : Opaca<Habitaculo>(Nueva("habitaculo"));
    }
    void IniciaHabitaculo(Habitaculo* h) override { Op(h, "Inicia"); }
    void ActualizaHabitaculo(Habitaculo* h) override { Op(h, "Actualiza"); }
    void DestruyeHabitaculo(Habitaculo* h) override { Destruye(h); }

    DatosAproximacion* LeeDatosAproximacion(const NodoDatos* n) override
    {
        return Falla(n) ? nullptr : Opaca<DatosAproximacion>(Nueva("aproximacion"));
    }
    bool IsDatosAproximacionInicializados(const DatosAproximacion*) override { return true; }
    void DestruyeDatosAproximacion(DatosAproximacion* d) override { Destruye(d); }
    EstadoLogico* CreaEstadoLogico(const NodoDatos* n, Bicho*) override
    {
        return Falla(n) ? nullptr : Opaca<EstadoLogico>(Nueva("estadoLogico"));
    }
    void DestruyeEstadoLogico(EstadoLogico* e) override { Destruye(e); }
    AnimacionApuntado* CreaApuntador() override { return Opaca<AnimacionApuntado>(Nueva("apuntador")); }
    int32_t IniciaApuntador(AnimacionApuntado* a, Bicho*, const Vector3D&, int32_t, bool mantener) override
    {
        Op(a, mantener ? "Inicia mantenido" : "Inicia");
        return rechazaApuntado ? 1 : 0;
    }
    bool PasoApuntador(AnimacionApuntado* a) override
    {
        Op(a, "Paso");
        return pasosApuntador-- > 0;
    }
    void ReaplicaApuntador(AnimacionApuntado* a) override { Op(a, "Reaplica"); }
    void DestruyeApuntador(AnimacionApuntado* a) override { Destruye(a); }

    bool IsSentidosApagados() override { return sentidosApagados; }
    int32_t GetTipoTraza(const char* n) override { return std::string(n) == "ALEMAN" ? 3 : 0; }

    // One light, made by the world, that lights every point while `iluminado` is set.
    Luz* Crea(const char*, bool) override { return Opaca<Luz>(Nueva("luz")); }
    void Destruye(Luz* l) override { Destruye<Luz>(l); }
    bool IsInicializada(const Luz*) override { return true; }
    int32_t GetEscenario(const Luz*) override { return 0; }
    const char* GetNombre(const Luz*) override { return "LUZ"; }
    void QuitaGrafico(Luz*) override {}
    void VaciaListas(Luz*) override {}
    void Actualiza(Luz*) override {}
    bool ContienePunto(Luz*, const Vector3D&) override { return iluminado; }
    bool AlcanzaPunto(Luz*, const Vector3D&) override { return iluminado; }
    void CalculaSombra(Luz*, const Vector3D&, uint32_t&, float&, bool) override {}
    void SetPosicion(Luz*, int32_t, const Vector3D&, const Vector3D&, float) override {}
    void SetDireccion(Luz*, const Vector3D&) override {}
    void Enciende(Luz*, bool) override {}
    bool IsEncendida(const Luz*) override { return false; }
    bool GetMira(const Luz*, Vector3D&) override { return false; }
    bool IluminaObjetivo(Luz*, const ReferenciaObjetivo&) override { return false; }
    bool IsEscuadraOculta() const override { return false; }
    bool AnadeIluminado(Luz* l, Bicho*) override
    {
        Op(l, "AnadeIluminado");
        return true;
    }

    // The running stand-ins, for the rows of the senses' registries.
    static inline ServiciosGrabadores* actual = nullptr;
    template <class T>
    static T* CreaSentido(const char* tipo)
    {
        return actual != nullptr ? Opaca<T>(actual->Nueva(tipo)) : nullptr;
    }
    static Vista* CreaVista() { return CreaSentido<Vista>("vista"); }
    static Oido* CreaOido() { return CreaSentido<Oido>("oido"); }
    static Olfato* CreaOlfato() { return CreaSentido<Olfato>("olfato"); }
    static Motor* CreaMotorFila() { return CreaSentido<Motor>("motor"); }
    template <class T>
    static void DestruyeSentido(T* s)
    {
        if (actual != nullptr) actual->Destruye(s);
    }
    template <class T>
    static IdentidadClase Identidad(const T*)
    {
        return &typeid(ParteFalsa);
    }

    FilaSustituta<Compor> comporGrabador{RegistroCompor::BuscaEntrada("ComporUsuario"),
                                         Entrada<ComporGrabador, Compor>("")};
    FilaSustituta<Compor> comporSinDueno{RegistroCompor::BuscaEntrada("ComporCamion"),
                                         Entrada<ComporSinDueno, Compor>("")};
    FilaSustituta<Vista> vistas{RegistroVista::BuscaEntrada("VistaTriangular"),
                                {"", &CreaVista, &DestruyeSentido<Vista>, &Identidad<Vista>, nullptr}};
    FilaSustituta<Oido> oidos{RegistroOido::BuscaEntrada("Oido"),
                              {"", &CreaOido, &DestruyeSentido<Oido>, &Identidad<Oido>, nullptr}};
    FilaSustituta<Olfato> olfatos{RegistroOlfato::BuscaEntrada("Olfato"),
                                  {"", &CreaOlfato, &DestruyeSentido<Olfato>, &Identidad<Olfato>, nullptr}};
    FilaSustituta<Motor> motores{RegistroMotor::BuscaEntrada("MotorPeaton"),
                                 {"", &CreaMotorFila, &DestruyeSentido<Motor>, &Identidad<Motor>, nullptr}};

    std::set<ParteFalsa*> vivas;
    float alcanceOlfato = 0.0f;
    bool sueloMarcadoMotor = false;
    bool iluminado = false, sentidosApagados = false, rechazaApuntado = false;
    int pasosApuntador = 0;
};

// A text of the tagged data format, parsed.
struct DatosLeidos {
    FicheroDatosTexto fichero;
    explicit DatosLeidos(const std::string& texto) { EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

// A definition with a name and a place in scene "EXTERIOR", and the keys given.
inline std::string Definicion(const std::string& claves, const std::string& token = "Bicho1")
{
    return "[ .TOKEN " + token + " .POS [ .ESC EXTERIOR .XYZ ( 1 2 3 ) ] " + claves + " ]";
}

// Every part a bicho can have.
inline const char* const kTodasLasPartes =
    ".VOLCOLISION ( Cilindro [ .RADIO 10 .ALTURA 20 ] ) .VISTA ( VistaTriangular [ .ALCANCE 500 ] ) "
    ".ANIMADOR ( AnimadorHumano [ .X 1 ] ) .MOTOR ( MotorPeaton [ .X 1 ] ) .USAHAB [ .X 1 ] "
    ".ACCIONES ( ( Ac_DejarPisadasLogicas [ .X 1 ] ) ( Ac_DejarPisadasGraficas [ .X 1 ] ) ) "
    ".ZONASELECCION ( Cilindro [ .RADIO 12 ] ) .OIDO ( Oido ) .OLFATO ( Olfato ) .REMOLQUE 1 .CONTENEDOR 1 "
    ".HABITACULO [ .X 1 ] .COMPORTAMIENTO ( ComporUsuario [ .X 1 ] ) .BANDO ALEMAN";

// The calls logged since the last mark, and a new mark.
inline std::vector<std::string> DesdeMarca(size_t& marca)
{
    std::vector<std::string> r(Registro().begin() + static_cast<std::ptrdiff_t>(marca), Registro().end());
    marca = Registro().size();
    return r;
}

}  // namespace prueba_bichos
