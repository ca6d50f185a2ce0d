// The bicho's save record: its own fields, then its parts, between "BICH" markers; one routine
// for both directions. The markers are checked on load, so that a stream out of step is refused
// at the first marker it misses; every count is bounded before anything is made for it.
#include <cstring>
#include <new>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Accion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/SellosCompania.h"
#include "Juego/Bichos/ServiciosGrabaBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Registros/Registros.h"
#include "base/CLista.h"
#include "base/RegistroCaras.h"
#include "data/GrabaCarga.h"

namespace {

ServiciosGrabaBicho s_sinPartes;
ServiciosGrabaBicho* s_servicios = &s_sinPartes;
// The carried items, the backpack, the occupants, the placed world object, the silhouette, the
// animator, the actions and the behaviour are saved by the face's own answers; the other parts by
// the builders of their classes.
bool Instalado() { return s_servicios != &s_sinPartes; }
// Whether the installed face answers the operations of that part of the game.
bool Llena(const char* d) { return Instalado() && s_servicios->IsParteLlena(d); }
const AltaGrupoCara ALTAS_GRABA[] = {
    {"ServiciosGrabaBicho", "the saved cabin and passenger part of a bicho", "vehicles",
     [] { return Llena("vehicles"); }},
    {"ServiciosGrabaBicho", "the saved vision, hearing and smell of a bicho", "perception",
     [] { return Llena("perception"); }},
    {"ServiciosGrabaBicho", "the saved motor of a bicho", "motors", [] { return Llena("motors"); }},
};

constexpr uint32_t TAM_NOMBRE_CLASE = 256;
constexpr uint32_t TAM_NOMBRE_ESPECIAL = 256;
// The most actions a record may announce, and the fewest bytes each takes (a class name).
constexpr int32_t MAX_ACCIONES = 1024;
constexpr uint32_t BYTES_MINIMOS_ACCION = 5;

int32_t Marca(int32_t direccion, const char* marca, FlujoGrabaCarga* flujo)
{
    return GrabaCargaMarcaBloque(direccion, marca, flujo);
}

// A presence word: non-zero when the part exists.
int32_t Presencia(int32_t direccion, bool& presente, FlujoGrabaCarga* flujo)
{
    int32_t palabra = presente ? 1 : 0;
    if (GrabaCargaValor(direccion, &palabra, flujo)) return 1;
    presente = palabra != 0;
    return 0;
}

// A part behind a presence word whose fields the part's builder saves.
template <class T>
int32_t ParteConPresencia(int32_t direccion, FlujoGrabaCarga* flujo, ParteGrabada tipo, T& parte, Bicho* bicho)
{
    ServiciosGrabaBicho& s = *s_servicios;
    bool presente = parte != nullptr;
    if (Presencia(direccion, presente, flujo)) return 1;
    if (!presente) return 0;
    if (!direccion) {
        PonParte(parte, static_cast<decltype(ParteDe(parte))>(s.Crea(tipo, bicho)));
        if (parte == nullptr) return 1;
    }
    return s.Graba(tipo, direccion, flujo, ParteDe(parte), bicho);
}

// The harassment counters behind a presence word, in their own block.
int32_t GrabaAcoso(int32_t direccion, FlujoGrabaCarga* flujo, ContadoresAcoso*& contadores, Bicho* bicho)
{
    bool presente = contadores != nullptr;
    if (Presencia(direccion, presente, flujo)) return 1;
    if (!presente) return 0;
    if (!direccion) {
        delete contadores;
        contadores = CreaContadoresAcoso(bicho);
        if (contadores == nullptr) return 1;
    }
    return contadores->GrabaCarga(direccion, flujo);
}

// A part written as its class name (empty for none) followed by its own fields.
template <class T, class Crea>
int32_t ParteConClase(int32_t direccion, FlujoGrabaCarga* flujo, ParteGrabada tipo, T& parte, Bicho* bicho, Crea crea)
{
    ServiciosGrabaBicho& s = *s_servicios;
    char clase[TAM_NOMBRE_CLASE] = {};
    if (direccion && parte != nullptr) {
        const char* nombre = s.GetNombreClase(tipo, ParteDe(parte));
        if (nombre == nullptr || nombre[0] == '\0') return 1;
        std::strncpy(clase, nombre, TAM_NOMBRE_CLASE - 1);
    }
    if (GrabaCargaCadena(direccion, clase, TAM_NOMBRE_CLASE, flujo)) return 1;
    if (clase[0] == '\0') return 0;
    if (!direccion) {
        PonParte(parte, crea(clase));
        if (parte == nullptr) return 1;
    }
    return s.Graba(tipo, direccion, flujo, ParteDe(parte), bicho);
}

}  // namespace

const char* ServiciosGrabaBicho::GetNombreClase(ParteGrabada tipo, const void* parte)
{
    if (tipo == PARTE_ANIMADOR && parte != nullptr)
        return RegistroAnimador::GetNombreDeObjeto(static_cast<const Animador*>(parte));
    if (tipo == PARTE_ACCION && parte != nullptr)
        return RegistroAccion::GetNombreDeObjeto(static_cast<const Accion*>(parte));
    if (tipo != PARTE_COMPOR || parte == nullptr) return nullptr;
    return RegistroCompor::GetNombreDeObjeto(static_cast<const Compor*>(parte));
}

int32_t GrabaCargaMarcaBloque(int32_t direccion, const char* marca, FlujoGrabaCarga* flujo)
{
    if (marca == nullptr || flujo == nullptr) return 1;
    uint8_t bytes[4];
    std::memcpy(bytes, marca, 4);
    if (GrabaCargaBytes(flujo, direccion, bytes, 4)) return 1;
    return direccion || std::memcmp(bytes, marca, 4) == 0 ? 0 : 1;
}

ServiciosGrabaBicho& GetServiciosGrabaBicho() { return *s_servicios; }

void PonServiciosGrabaBicho(ServiciosGrabaBicho* servicios)
{
    s_servicios = servicios != nullptr ? servicios : &s_sinPartes;
}

// ---- The bicho's own fields ----------------------------------------------------------------------

int32_t Bicho::GrabaCamposIniciales(int32_t d, FlujoGrabaCarga* f)
{
    // State words in their saved order: 1, 2, 9, 10, 11, 12, 3, 4, 5, 6, 7, 8.
    static constexpr int32_t ORDEN_ESTADOS[NUM_PALABRAS_ESTADO] = {0, 1, 8, 9, 10, 11, 2, 3, 4, 5, 6, 7};
    if (GrabaCargaNombre(d, nombre, f) || GrabaCargaPosMundo(d, &posicion, &poligono, f) ||
        GrabaCargaValor(d, &enLibreta, f) || GrabaCargaValor(d, &textoAyuda, f) || GrabaCargaValor(d, &visible, f) ||
        GrabaCargaValor(d, &pintable, f) || GrabaCargaValor(d, &dibujado, f) || GrabaCargaValor(d, &estadoFisico, f) ||
        GrabaCargaValor(d, &tipoColision, f) || GrabaCargaValor(d, &tipoCompor, f) ||
        GrabaCargaValor(d, &bandoDefinido, f) || GrabaCargaValor(d, &bandoActual, f) ||
        GrabaCargaValor(d, &radioExtraManejo, f) || GrabaCargaValor(d, &escenario, f) || GrabaCargaValor(d, &angulo, f))
        return 1;
    AristaGrafoRailes* elemento = static_cast<AristaGrafoRailes*>(elementoNavegacion);
    if (GrabaCargaElementoGrafo(d, &elemento, f) || GrabaCargaValor(d, &valorNavegacion, f)) return 1;
    elementoNavegacion = elemento;
    // The navigation object is the facade description the bicho climbs, by its identifier.
    auto* fachada = d ? static_cast<DescripcionFachada*>(objetoNavegacion) : nullptr;
    if (GrabaCargaPunteroIndice(d, &fachada, f)) return 1;
    if (!d) objetoNavegacion = fachada;
    if (GrabaCargaValor(d, &byteNavegacion, f) || GrabaCargaValor(d, &bitsListas, f) ||
        GrabaCargaValor(d, &bitsListasPedidos, f))
        return 1;
    for (int32_t i : ORDEN_ESTADOS)
        if (GrabaCargaValor(d, &estados[i], f)) return 1;
    if (GrabaCargaValor(d, &tipoTraza, f) || GrabaCargaValor(d, &palabraTraza, f) ||
        GrabaCargaValor(d, &estadoByte1, f) || GrabaCargaValor(d, &estadoByte2, f) ||
        GrabaCargaValor(d, &colorLibreta, f) || GrabaCargaPoligono(d, &poligonoPendiente, f) ||
        GrabaCargaValor(d, &colocacionPendiente, f) || GrabaCargaVector(d, &posicionPendiente, f) ||
        GrabaCargaValor(d, &anguloPendiente, f) || GrabaCargaValor(d, &marcaSeleccion, f) ||
        GrabaCargaValor(d, &marcaInterfaz, f) || GrabaCargaValor(d, &fantasma, f) ||
        GrabaCargaValor(d, &estadoPalabra, f))
        return 1;
    for (Bicho** b : {&vehiculo, &enlaceVehiculo, &portador, &escondite, &contenedor})
        if (GrabaCargaBicho(d, b, f)) return 1;
    Bicho* manipulado = objetoManipulado.Get();
    if (GrabaCargaBicho(d, &manipulado, f)) return 1;
    if (!d) objetoManipulado.Enlaza(manipulado);
    return GrabaCargaValor(d, &valorManipulado, f) || GrabaCargaValor(d, &vidaMaxima, f) ||
           GrabaCargaValor(d, &vida, f);
}

int32_t Bicho::GrabaCamposFinales(int32_t d, FlujoGrabaCarga* f)
{
    AplicaSellosCompania();  // the visit stamp is among them
    ServiciosGrabaBicho& s = *s_servicios;
    if (GrabaCargaValor(d, &nombreInventarioPropio, f) || GrabaCargaValor(d, &sigueAPortador, f)) return 1;
    for (PosicionRecordada& p : posicionesRecordadas)
        if (GrabaCargaPosMundo(d, &p.posicion, &p.poligono, f)) return 1;
    if (GrabaCargaBicho(d, &memoria2, f) || GrabaCargaValor(d, &palabraMemoria, f) ||
        GrabaCargaValor(d, &marcaVisita, f) || GrabaCargaBicho(d, &memoria1, f) || GrabaDummy(d, f))
        return 1;
    // Window, door, ladder, the other passage object, then the ladder access.
    for (int32_t i : {0, 1, 2, 4, 3})
        if (GrabaCargaBicho(d, &objetosPaso[i], f)) return 1;
    char reserva[TAM_NOMBRE_ENTIDAD] = {};
    if (d && reservaPaso != nullptr) {
        const char* n = s.GetNombreReserva(reservaPaso);
        std::strncpy(reserva, n != nullptr ? n : "", TAM_NOMBRE_ENTIDAD - 1);
    }
    if (GrabaCargaCadena(d, reserva, TAM_NOMBRE_ENTIDAD, f)) return 1;
    if (!d) reservaPaso = reserva[0] != '\0' ? s.BuscaReserva(reserva) : nullptr;
    if (GrabaCargaValor(d, &palabraReserva, f) || GrabaCargaValor(d, &byteReserva, f)) return 1;
    for (int32_t i : {0, 2, 1})
        if (GrabaCargaBicho(d, &referencias[i], f)) return 1;
    if (GrabaCargaValor(d, &transferibleAAleman, f) || GrabaCargaValor(d, &transferibleAChusma, f) ||
        GrabaCargaValor(d, &enUso, f) || GrabaCargaValor(d, &pesoEnGramos, f) ||
        GrabaCargaReferenciaBicho(d, &grupoVista, f))
        return 1;
    bool especial = nombreObjetoEspecial != nullptr;
    if (Presencia(d, especial, f)) return 1;
    if (especial) {
        char texto[TAM_NOMBRE_ESPECIAL] = {};
        if (d) std::strncpy(texto, nombreObjetoEspecial.get(), TAM_NOMBRE_ESPECIAL - 1);
        if (GrabaCargaCadena(d, texto, TAM_NOMBRE_ESPECIAL, f)) return 1;
        if (!d) {
            nombreObjetoEspecial.reset(new (std::nothrow) char[std::strlen(texto) + 1]);
            if (nombreObjetoEspecial == nullptr) return 1;
            std::strcpy(nombreObjetoEspecial.get(), texto);
        }
    }
    return GrabaCargaValor(d, &datoOrden1, f) || GrabaCargaValor(d, &datoOrden2, f) ||
           GrabaCargaValor(d, &flagOrden, f) || GrabaCargaValor(d, &palabraOrden, f) ||
           GrabaCargaValor(d, &byteOrden, f) || GrabaCargaValor(d, &contadorParpadeo, f) ||
           GrabaCargaValor(d, &contadorFlash, f) || GrabaCargaValor(d, &flashPendiente, f) ||
           GrabaCargaBytes(f, d, colorFlash, 3) || GrabaCargaValor(d, &colorDado, f) ||
           GrabaCargaValor(d, &modoSilueta, f) || GrabaCargaValor(d, &palabraFinal, f);
}

int32_t Bicho::GrabaDummy(int32_t d, FlujoGrabaCarga* f)
{
    // A presence word, then the name of the dummy's bicho; read back as that bicho's dummy.
    MundoGrabaCarga* mundo = GetMundoGrabaCarga();
    bool presente = dummy != nullptr;
    if (Presencia(d, presente, f)) return 1;
    if (!d) dummy = nullptr;
    if (!presente) return 0;
    Bicho* dueno = d && mundo != nullptr ? mundo->BichoDeDummy(dummy) : nullptr;
    if (GrabaCargaBicho(d, &dueno, f)) return 1;
    if (!d && dueno != nullptr && mundo != nullptr) dummy = mundo->GetDummyDeBicho(dueno);
    return 0;
}

// ---- The parts block -------------------------------------------------------------------------------

int32_t Bicho::GrabaCuadricula(int32_t d, FlujoGrabaCarga* f)
{
    bool presente = dimCuadricula != nullptr;
    if (Presencia(d, presente, f)) return 1;
    if (!presente) return 0;
    if (!d) dimCuadricula.reset(new (std::nothrow) DimCuadricula);
    if (dimCuadricula == nullptr) return 1;
    return GrabaCargaValor(d, &dimCuadricula->ancho, f) || GrabaCargaValor(d, &dimCuadricula->alto, f) ||
           GrabaCargaValor(d, &dimCuadricula->grafico, f);
}

int32_t Bicho::GrabaPartesGraficas(int32_t d, FlujoGrabaCarga* f)
{
    return ParteConPresencia(d, f, PARTE_HABITACULO, habitaculo, this) ||
           ParteConPresencia(d, f, PARTE_APUNTADOR, apuntador, this) ||
           ParteConPresencia(d, f, PARTE_OCUPANTES, ocupantes, this) ||
           ParteConClase(d, f, PARTE_ANIMADOR, animador, this,
                         [](const char* c) { return RegistroAnimador::CreaPorNombre(c); }) ||
           ParteConPresencia(d, f, PARTE_OBJETO_MUNDO, objetoMundo, this) ||
           ParteConPresencia(d, f, PARTE_SILUETA, silueta, this);
}

int32_t Bicho::GrabaComportamiento(int32_t d, FlujoGrabaCarga* f)
{
    char clase[TAM_NOMBRE_CLASE] = {};
    if (d && compor != nullptr) {
        const char* nombreClase = s_servicios->GetNombreClase(PARTE_COMPOR, compor.get());
        if (nombreClase == nullptr) return 1;
        std::strncpy(clase, nombreClase, TAM_NOMBRE_CLASE - 1);
    }
    if (GrabaCargaCadena(d, clase, TAM_NOMBRE_CLASE, f)) return 1;
    if (clase[0] == '\0') return 0;
    if (!d) compor.reset(RegistroCompor::CreaPorNombre(clase));
    if (compor == nullptr) return 1;
    return compor->Serializa(d, f);
}

int32_t Bicho::GrabaCuerpo(int32_t d, FlujoGrabaCarga* f)
{
    auto creaVista = [](const char* c) { return RegistroVista::CreaPorNombre(c); };
    auto creaMotor = [](const char* c) { return GetServiciosMotorBicho().CreaMotor(c); };
    if (ParteConClase(d, f, PARTE_VISTA, vista, this, creaVista) ||
        ParteConClase(d, f, PARTE_MOTOR, motor, this, creaMotor))
        return 1;
    // The selection zone and the collision volume are this library's own classes.
    char clase[TAM_NOMBRE_CLASE] = {};
    if (d && zonaSeleccion != nullptr) {
        const char* n = RegistroFormasVolumen::GetNombreDeObjeto(zonaSeleccion.get());
        if (n == nullptr) return 1;
        std::strncpy(clase, n, TAM_NOMBRE_CLASE - 1);
    }
    if (GrabaCargaCadena(d, clase, TAM_NOMBRE_CLASE, f)) return 1;
    if (clase[0] != '\0') {
        if (!d) zonaSeleccion.reset(RegistroFormasVolumen::CreaPorNombre(clase));
        if (zonaSeleccion == nullptr) return 1;
        if (zonaSeleccion->GrabaCarga(d, f)) return 1;
    }
    std::memset(clase, 0, sizeof clase);
    if (d && volumenColision != nullptr) {
        const char* n = RegistroVolumenesColision::GetNombreDeObjeto(volumenColision.get());
        if (n == nullptr) return 1;
        std::strncpy(clase, n, TAM_NOMBRE_CLASE - 1);
    }
    if (GrabaCargaCadena(d, clase, TAM_NOMBRE_CLASE, f)) return 1;
    if (clase[0] != '\0') {
        if (!d) volumenColision.reset(RegistroVolumenesColision::CreaPorNombre(clase));
        if (volumenColision == nullptr) return 1;
        if (volumenColision->GrabaCarga(d, f)) return 1;
    }
    return 0;
}

int32_t Bicho::GrabaAcciones(int32_t d, FlujoGrabaCarga* f)
{
    int32_t cuenta = 0;
    if (d) {
        CIteradorLista<Accion*> it;
        for (it.Inicia(&acciones, true); !it.IsFinal(); it.Avanza()) ++cuenta;
        it.Termina();
    }
    if (GrabaCargaValor(d, &cuenta, f)) return 1;
    if (d) {
        int32_t fallo = 0;
        CIteradorLista<Accion*> it;
        for (it.Inicia(&acciones, true); !it.IsFinal() && !fallo; it.Avanza()) {
            Accion* accion = it.Actual();
            fallo = ParteConClase(d, f, PARTE_ACCION, accion, this, [](const char*) { return (Accion*)nullptr; });
        }
        it.Termina();
        return fallo;
    }
    if (cuenta < 0 || cuenta > MAX_ACCIONES ||
        uint64_t{static_cast<uint32_t>(cuenta)} * BYTES_MINIMOS_ACCION > f->GetRestantes())
        return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        Accion* accion = nullptr;
        const int32_t fallo = ParteConClase(d, f, PARTE_ACCION, accion, this,
                                            [](const char* c) { return RegistroAccion::CreaPorNombre(c); });
        // A half-read action still joins the list, so that releasing the parts deletes it.
        if (accion != nullptr && !acciones.Anade(accion)) {
            BorraParteBicho{}(accion);
            return 1;
        }
        if (fallo) return 1;
    }
    return 0;
}

int32_t Bicho::GrabaApoyo(int32_t d, FlujoGrabaCarga* f)
{
    bool presente = apoyo != nullptr;
    if (Presencia(d, presente, f)) return 1;
    if (!presente) return 0;
    if (!d) apoyo.reset(new (std::nothrow) ApoyoBicho);
    if (apoyo == nullptr) return 1;
    Bicho* objeto = static_cast<Bicho*>(apoyo->objeto);
    PoligonoMapa* sector = static_cast<PoligonoMapa*>(apoyo->sector);
    if (GrabaCargaBicho(d, &objeto, f) || GrabaCargaPoligono(d, &sector, f)) return 1;
    apoyo->objeto = objeto;
    apoyo->sector = sector;
    return 0;
}

int32_t Bicho::GrabaPartesFinales(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaAcciones(d, f) || ParteConPresencia(d, f, PARTE_OIDO, oido, this) ||
           ParteConPresencia(d, f, PARTE_OLFATO, olfato, this) ||
           ParteConPresencia(d, f, PARTE_APROXIMACION, datosAproximacion, this) ||
           ParteConPresencia(d, f, PARTE_PASAJERO, pasajero, this) || GrabaAcoso(d, f, contadoresAcoso, this) ||
           ParteConPresencia(d, f, PARTE_ESTADO_LOGICO, estadoLogico, this) ||
           ParteConPresencia(d, f, PARTE_PORTADOS, objetosPortados, this) ||
           ParteConPresencia(d, f, PARTE_MOCHILA, mochila, this) || GrabaApoyo(d, f);
}

// ---- The record ----------------------------------------------------------------------------------

int32_t Bicho::Graba(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (!direccion) {
        if (cargado) LiberaPartes();
        InicializaCampos();
    }
    if (GrabaCargaValor(direccion, &cargado, flujo)) return 1;
    if (!cargado) return 0;
    if (!direccion) cargado = 1;
    // After a failure the rest is skipped, except the first "COMP" (when not yet passed) and the
    // closing "BICH"; the closing marker is not checked then, the record being refused anyway.
    bool comp = false;
    int32_t fallo = Marca(direccion, "BICH", flujo) || GrabaCamposIniciales(direccion, flujo) ||
                    GrabaCuadricula(direccion, flujo) || GrabaPartesGraficas(direccion, flujo);
    if (!fallo) {
        comp = true;
        fallo = Marca(direccion, "COMP", flujo) || GrabaComportamiento(direccion, flujo) ||
                Marca(direccion, "COMP", flujo) || GrabaCuerpo(direccion, flujo) ||
                GrabaPartesFinales(direccion, flujo);
    }
    if (!fallo && !direccion) QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_DESPACHANDO_ORDENES);
    if (!fallo) fallo = GrabaCamposFinales(direccion, flujo);
    if (fallo) {
        if (!comp) Marca(direccion, "COMP", flujo);
        uint8_t cierre[4] = {'B', 'I', 'C', 'H'};
        GrabaCargaBytes(flujo, direccion, cierre, 4);
        if (!direccion) {
            LiberaPartes();
            cargado = 0;
        }
        return 1;
    }
    if (Marca(direccion, "BICH", flujo) == 0) return 0;
    if (!direccion) {
        LiberaPartes();
        cargado = 0;
    }
    return 1;
}
