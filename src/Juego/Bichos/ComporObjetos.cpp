#include "Juego/Bichos/ComporObjetos.h"

#include <cmath>
#include <cstring>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/CamposCompor.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "base/ArrayPuntos.h"
#include "base/CListaProtegida.h"
#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/EscalasMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Comun/PosMundo.h"
#include "base/AngulosBinarios.h"
#include "base/Raices.h"
#include "Juego/Geometria/SueloMundo.h"
#include "data/NodoDatos.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Registros/Registros.h"

namespace {

// Padding bytes: written as zeros, read and ignored.
int32_t Relleno(int32_t direccion, uint32_t n, FlujoGrabaCarga* flujo)
{
    uint8_t ceros[4] = {};
    return n <= sizeof ceros ? GrabaCargaBytes(flujo, direccion, ceros, n) : 1;
}

int32_t Punto(int32_t direccion, FlujoGrabaCarga* flujo, Vector3D& v) { return GrabaCargaVector(direccion, &v, flujo); }

// A 32-bit presence word: non-zero when `presente` on save; read back into `presente` on load.
int32_t Presencia(int32_t direccion, FlujoGrabaCarga* flujo, bool& presente)
{
    uint32_t palabra = presente ? 1 : 0;
    if (GrabaCargaValor(direccion, &palabra, flujo) != 0) {
        return 1;
    }
    presente = palabra != 0;
    return 0;
}

// Whether `cuenta` entries of at least `minimo` bytes each can still be read.
bool CabenEnFlujo(FlujoGrabaCarga* flujo, int64_t cuenta, uint64_t minimo)
{
    return cuenta >= 0 && static_cast<uint64_t>(cuenta) * minimo <= flujo->GetRestantes();
}

template <typename... T>
int32_t Valores(int32_t direccion, FlujoGrabaCarga* flujo, T*... campos)
{
    return ((GrabaCargaValor(direccion, campos, flujo) != 0) || ...) ? 1 : 0;
}

}  // namespace

int32_t ComporConGrabacion::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        LimpiaCampos();
    }
    // A save that fails leaves the running behaviour as it was; a failed load leaves it empty.
    if (Compor::Serializa(direccion, flujo) != 0) {
        if (direccion == CARGA) {
            LimpiaCampos();
            Compor::Libera();
        }
        return 1;
    }
    if (!inicializado) {
        return 0;
    }
    if (SerializaCampos(direccion, flujo) != 0) {
        if (direccion == CARGA) {
            LimpiaCampos();
            Compor::Libera();
        }
        return 1;
    }
    if (direccion == CARGA) {
        PublicaTipo();
    }
    return 0;
}

int32_t ComporConGrabacion::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (PublicaAlEnlazar()) PublicaTipo();
    return 0;
}

void ComporConGrabacion::PublicaTipo()
{
    if (dueno != nullptr && GetCodigoTipo() != 0) {
        dueno->SetTipoCompor(GetCodigoTipo(), GetDatosTipo(), GetTamanoDatosTipo());
    }
}

void ComporLanzallamas::LimpiaCampos()
{
    combustible = capacidad = 0;
    anchoLlama = largoLlama = altoLlama = 0.0f;
}

int32_t ComporLanzallamas::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    return Valores(d, f, &combustible, &capacidad, &anchoLlama, &largoLlama, &altoLlama);
}

int32_t ComporLlama::SerializaCampos(int32_t d, FlujoGrabaCarga* f) { return GrabaCargaBicho(d, &portador, f); }

void ComporPisada::LimpiaCampos()
{
    autor = nullptr;
    angulo = 0.0f;
    ticksVida = reserva = 0;
    colocada = 0;
}

int32_t ComporPisada::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaPunteroBicho(d, &autor, f) != 0) {
        return 1;
    }
    return Valores(d, f, &angulo, &ticksVida, &reserva, &colocada);
}

void ComporAccesoEscala::LimpiaCampos()
{
    superior = 0;
    posicion = {};
    angulo = 0;
    poligono = nullptr;
    escala = nullptr;
}

int32_t ComporAccesoEscala::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (Valores(d, f, &superior) != 0 || Relleno(d, 3, f) != 0 || Punto(d, f, posicion) != 0 ||
        Valores(d, f, &angulo) != 0) {
        return 1;
    }
    if (GrabaCargaPunteroPoligono(d, &poligono, f) != 0) {
        return 1;
    }
    return GrabaCargaBicho(d, &escala, f);
}

void ComporColumnaHumo::LimpiaCampos()
{
    cantidad = duracion = tamano = radio = oscuro = 0;
    posicion = {};
    enMarcha[0] = enMarcha[1] = 0;
}

int32_t ComporColumnaHumo::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    return Valores(d, f, &cantidad, &duracion, &tamano, &radio, &oscuro, &posicion.x, &posicion.y, &posicion.z,
                   &enMarcha[0], &enMarcha[1]);
}

void ComporFogata::LimpiaCampos()
{
    enMarcha[0] = enMarcha[1] = 0;
    posicion = {};
}

int32_t ComporFogata::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    return Valores(d, f, &enMarcha[0], &enMarcha[1], &posicion.x, &posicion.y, &posicion.z);
}

// ---- Ladder -----------------------------------------------------------------------------

namespace {

void LeeDestinoPosicion(const NodoDatos* nodo, const char* angulo, DestinoEscala& destino);

// A destination: "XYZ" and "ESC", the floor under the point in that scene and the angle key;
// then, whether or not the scene exists, its "ZONASEL" shape (a class name and its definition).
void LeeDestino(const NodoDatos* nodo, const char* angulo, DestinoEscala& destino, FormaVolumen*& zona)
{
    if (const NodoDatos* z = nodo->GetHijo("ZONASEL"); z != nullptr && z->GetHijoIndice(0) != nullptr) {
        char clase[41] = {};
        z->GetHijoIndice(0)->ValorCadena(clase, sizeof clase);
        std::unique_ptr<FormaVolumen> forma(RegistroFormasVolumen::CreaPorNombre(clase));
        if (forma != nullptr && forma->Lee(z->GetHijoIndice(1)) == 0) zona = forma.release();
    }
    LeeDestinoPosicion(nodo, angulo, destino);
}

// The length of one sheet: the global parameter "LONGITUD_SABANA", its index looked up once.
float GetLongitudSabana()
{
    static int32_t indice = -1;
    if (g_ParGlobal == nullptr) return 0.0f;
    const ParGlobal::Dato* dato = g_ParGlobal->GetDato(indice);
    if (dato == nullptr || dato->nombre != "LONGITUD_SABANA") indice = g_ParGlobal->BuscaDato("LONGITUD_SABANA");
    return g_ParGlobal->GetDatoFloat(indice, 0.0f);
}

void LeeDestinoPosicion(const NodoDatos* nodo, const char* angulo, DestinoEscala& destino)
{
    float v[3] = {};
    nodo->GetVector3("XYZ", v, 0.0f, 0.0f, 0.0f);
    destino.posicion = {v[0], v[1], v[2]};
    char escena[51] = {};
    nodo->GetCadena("ESC", escena, sizeof escena, "");
    const int32_t numero = escena[0] != '\0' ? GetNumEscenarioMundo(escena) : -1;
    if (numero < 0) return;
    destino.poligono = GetPoligonoBajoPuntoMundo(numero, destino.posicion);
    if (const NodoDatos* a = nodo->GetHijo(angulo)) destino.angulo = a->ComoAngulo();
}

}  // namespace

ComporEscala* GetComporEscala(const Bicho* bicho)
{
    return bicho != nullptr ? dynamic_cast<ComporEscala*>(bicho->GetCompor()) : nullptr;
}

int32_t ComporEscala::Inicializa(const NodoDatos* nodo)
{
    if (Compor::Inicializa(nodo) != 0) return 1;
    LimpiaCampos();
    RegistroEscalada& e = escalada;
    activada = 1;
    if (nodo != nullptr) {
        activada = static_cast<uint8_t>(nodo->GetInt("ACTIVADA", 1) != 0);
        const bool portatil = nodo->GetBool("PORTATIL", false);
        e.automatica = nodo->GetBool("AUTOMATICA", false) ? 1 : 0;
        e.sabana = nodo->GetInt("SABANA", 0) != 0 ? 1 : 0;
        e.enCama = nodo->GetInt("EN_CAMA", 0) != 0 ? 1 : 0;
        e.dibujarNoPreferente = nodo->GetBool("DIBUJAR_COMO_NO_PREFERENTE", false) ? 1 : 0;
        e.portatil = portatil || e.sabana != 0 ? 1 : 0;
        e.accesoEscotilla = nodo->GetBool("ACCESO_ESCOTILLA", false) ? 1 : 0;
        if (e.sabana != 0) e.numUnidades = static_cast<uint32_t>(nodo->GetInt("NUMUNIDADES", 1));
        float v[3] = {};
        nodo->GetVector3("PUNTOALTO", v, 0.0f, 0.0f, 0.0f);
        puntoAlto = {v[0], v[1], v[2]};
        nodo->GetVector3("PUNTOBAJO", v, 0.0f, 0.0f, 0.0f);
        puntoBajo = {v[0], v[1], v[2]};
        if (const NodoDatos* d = nodo->GetHijo("DESTINO_SUBIDA"))
            LeeDestino(d, "ANGULO_SUBIDA", e.destinoSubida, zonaSubida);
        if (const NodoDatos* d = nodo->GetHijo("DESTINO_BAJADA"))
            LeeDestino(d, "ANGULO_BAJADA", e.destinoBajada, zonaBajada);
    }
    e.longitudSabana = GetLongitudSabana();
    e.usable = e.portatil == 0 && e.automatica == 0 ? 1 : 0;
    return 0;
}

int32_t ComporEscala::GetTipo() const
{
    if (escalada.portatil == 0) return TIPO_ESCALA_FIJA;
    return escalada.sabana != 0 || escalada.accesoEscotilla != 0 ? TIPO_ESCALA_SABANA : TIPO_ESCALA_PORTATIL;
}

int32_t ComporEscala::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    escalada.propioBicho = dueno;
    PublicaRegistro();
    // A portable ladder can be taken down; a fixed one can be climbed by order, unless it unrolls
    // by itself or hangs from a hatch, which the interface offers neither way.
    if (escalada.portatil != 0) dueno->PonEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE);
    if (escalada.automatica != 0 || escalada.accesoEscotilla != 0) {
        dueno->QuitaEstado(PALABRA_COMPOR_2, MASCARA_B_ESCALA);
        dueno->QuitaEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE);
    } else if (escalada.portatil == 0) {
        dueno->PonEstado(PALABRA_COMPOR_2, MASCARA_B_ESCALA);
    }
    return 0;
}

void ComporEscala::QuitaDueno()
{
    if (dueno != nullptr) {
        // Unlinked while its record still names its edges: the world reads them through it.
        if (escalada.sabana == 0 || escalada.llegaAlSuelo != 0) DesconectaEscalaMundo(dueno);
        dueno->SetTipoCompor(0, nullptr);
        dueno->QuitaEstado(PALABRA_COMPOR_2, MASCARA_B_ESCALA);
        dueno->QuitaEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE);
    }
    Compor::QuitaDueno();
}

void ComporEscala::PublicaRegistro()
{
    // The world and the map read the two edges the ladder joins; the motor and the actions read
    // the whole record through the behaviour.
    enlace.tramos[0] = escalada.tramoArriba;
    enlace.tramos[1] = escalada.tramoAbajo;
    enlace.colocado = escalada.desplegada;
    enlace.sabana = escalada.sabana;
    // The selection zone stands as high as the ladder and turns with the ladder's bicho, which
    // the ladder faces a quarter turn from its edge whenever it places it; a portable ladder not
    // set up is stowed (the zone's small box).
    DatosEscala& zona = enlace.zona;
    zona = DatosEscala{};
    zona.longitud = escalada.altura;
    zona.alturaInferior = escalada.puntoAbajo.z;
    zona.alturaSuperior = escalada.puntoArriba.z;
    zona.anguloPropio = 1;
    zona.estados[0] = escalada.portatil != 0 && escalada.desplegada == 0 ? 1 : 0;
    if (dueno != nullptr) dueno->SetTipoCompor(GetTipo(), &enlace);
}

void ComporEscala::PublicaTipo()
{
    // After a saved game the ladder links again the passage it was.
    PublicaRegistro();
    if (dueno != nullptr && IsEnlazable()) ConectaEscalaMundo(dueno);
}

// A portable ladder someone is on cannot be taken down: its removable flag goes with the first
// user and comes back when the last one leaves.
void ComporEscala::EntraUso(int32_t cuenta)
{
    if (cuenta < 0 || cuenta >= 3) return;
    const bool libre = escalada.usos[0] == 0 && escalada.usos[1] == 0 && escalada.usos[2] == 0;
    ++escalada.usos[cuenta];
    if (libre && IsQuitable() && dueno != nullptr) dueno->QuitaEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE);
}

void ComporEscala::SaleUso(int32_t cuenta)
{
    if (cuenta < 0 || cuenta >= 3 || escalada.usos[cuenta] == 0) return;
    --escalada.usos[cuenta];
    const bool libre = escalada.usos[0] == 0 && escalada.usos[1] == 0 && escalada.usos[2] == 0;
    if (libre && IsQuitable() && dueno != nullptr) dueno->PonEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE);
}

bool ComporEscala::IsQuitable() const
{
    return escalada.portatil != 0 && escalada.automatica == 0 && escalada.accesoEscotilla == 0;
}

void ComporEscala::LimpiaCampos()
{
    activada = 0;
    puntoBajo = puntoAlto = {};
    escalada = RegistroEscalada{};
    enlace = DatosTramosAcceso{};
    estado = 0;
    operador = nullptr;
    ticksRestantes = ticksFin = 0;
    framesVisibles = 0;
}

namespace {

int32_t Destino(int32_t d, FlujoGrabaCarga* f, DestinoEscala& destino)
{
    return GrabaCargaPunteroPoligono(d, &destino.poligono, f) != 0 || Punto(d, f, destino.posicion) != 0 ||
                   Valores(d, f, &destino.angulo) != 0
               ? 1
               : 0;
}

}  // namespace

namespace {

// What a loaded ladder may hold: its flags 0 or 1, a known state, no count or countdown below 0.
bool IsEscalaValida(const ComporEscala& l)
{
    const RegistroEscalada& e = l.escalada;
    for (uint8_t b : {l.activada, e.portatil, e.desplegada, e.franjaSuperior, e.sujeta, e.usable, e.automatica,
                      e.accesoEscotilla, e.sabana, e.enCama, e.llegaAlSuelo, e.dibujarNoPreferente}) {
        if (b > 1) return false;
    }
    if (e.usos[0] < 0 || e.usos[1] < 0 || e.usos[2] < 0) return false;
    if (l.estado < ComporEscala::REPOSO || l.estado > ComporEscala::DESENROLLANDO) return false;
    return l.ticksRestantes >= 0 && l.ticksFin >= 0;
}

}  // namespace

int32_t ComporEscala::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    RegistroEscalada& e = escalada;
    if (Valores(d, f, &activada) != 0 || Relleno(d, 3, f) != 0 || Punto(d, f, puntoBajo) != 0 ||
        Punto(d, f, puntoAlto) != 0) {
        return 1;
    }
    if (Valores(d, f, &e.altura, &e.alturaPie) != 0 || Punto(d, f, e.puntoArriba) != 0 ||
        Punto(d, f, e.puntoAbajo) != 0 || Punto(d, f, e.posAnimCima) != 0 || Punto(d, f, e.posAnimBase) != 0 ||
        Punto(d, f, e.puntoSalidaSubida) != 0) {
        return 1;
    }
    if (GrabaCargaPunteroPoligono(d, &e.poligonoArriba, f) != 0 ||
        GrabaCargaPunteroPoligono(d, &e.poligonoAbajo, f) != 0 || GrabaCargaRefTramo(d, &e.tramoAbajo, f) != 0 ||
        GrabaCargaRefTramo(d, &e.tramoArriba, f) != 0 || Destino(d, f, e.destinoSubida) != 0 ||
        Destino(d, f, e.destinoBajada) != 0 || Destino(d, f, e.destinoTercero) != 0 ||
        GrabaCargaPosMundo(d, &e.posReposo, &e.poligonoReposo, f) != 0) {
        return 1;
    }
    if (Valores(d, f, &e.anguloReposo, &e.portatil, &e.desplegada, &e.franjaSuperior, &e.sujeta, &e.usable,
                &e.automatica, &e.accesoEscotilla, &e.sabana, &e.enCama, &e.llegaAlSuelo) != 0 ||
        Relleno(d, 2, f) != 0 || Valores(d, f, &e.longitudSabana, &e.numUnidades, &e.dibujarNoPreferente) != 0 ||
        GrabaCargaBicho(d, &e.portador, f) != 0 || GrabaCargaBicho(d, &e.propioBicho, f) != 0 ||
        Valores(d, f, &e.usos[0], &e.usos[1], &e.usos[2]) != 0) {
        return 1;
    }
    if (Valores(d, f, &estado) != 0 || GrabaCargaBicho(d, &operador, f) != 0 ||
        Valores(d, f, &ticksRestantes, &ticksFin, &framesVisibles) != 0) {
        return 1;
    }
    return d == CARGA && !IsEscalaValida(*this) ? 1 : 0;
}

// ---- Fence ------------------------------------------------------------------------------

void ComporValla::LimpiaCampos()
{
    datos = DatosValla{};
    fachada = nullptr;
    enMarcha = 0;
}

int32_t ComporValla::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    DatosValla& v = datos;
    if (Punto(d, f, v.posIni) != 0 || Punto(d, f, v.posFin) != 0 ||
        Valores(d, f, &v.escenario, &v.altura, &v.holguraDerecha, &v.haciaDerecha) != 0 || Relleno(d, 3, f) != 0 ||
        Valores(d, f, &v.holguraIzquierda, &v.derribada, &v.haciaIzquierda, &v.especial) != 0) {
        return 1;
    }
    if (GrabaCargaPunteroPoligono(d, &v.poligonoValla, f) != 0 || GrabaCargaPunteroIndice(d, &fachada, f) != 0 ||
        Valores(d, f, &enMarcha) != 0) {
        return 1;
    }
    // The text travels in 80 bytes; the record keeps one more for its end.
    constexpr uint32_t TAM_ABI = 80;
    static_assert(sizeof v.nombreAbi > TAM_ABI);
    const int32_t r = GrabaCargaBytes(f, d, v.nombreAbi, TAM_ABI);
    v.nombreAbi[TAM_ABI] = '\0';
    return r;
}

// ---- Pole -------------------------------------------------------------------------------

ComporPoste* GetComporPoste(const Bicho* bicho)
{
    if (bicho == nullptr || bicho->GetTipoCompor() != TIPO_COMPOR_POSTE) return nullptr;
    return dynamic_cast<ComporPoste*>(bicho->GetCompor());
}

void ComporPoste::LimpiaCampos()
{
    altura = 0.0f;
    radioOclusor = 0;
    conPosicionAlternativa = conPosicionBicho = 0;
    posicionAlternativa = posicionOclusor = posicionBicho = {};
    angulo = 0;
    cable = nullptr;
    std::memset(nombreCable, 0, sizeof nombreCable);
}

int32_t ComporPoste::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo == nullptr) return 0;
    auto vector = [nodo](const char* clave, Vector3D& salida) {
        if (nodo->GetHijo(clave) == nullptr) return false;
        float v[3] = {};
        nodo->GetVector3(clave, v, 0.0f, 0.0f, 0.0f);
        salida = {v[0], v[1], v[2]};
        return true;
    };
    altura = nodo->GetFloat("ALTURA", 0.0f);
    radioOclusor = nodo->GetInt("RADIO_POSTE_OCLUSOR", 0);
    vector("POSICION_POSTE_OCLUSOR", posicionOclusor);
    nodo->GetCadena("CABLE", nombreCable, TAM_NOMBRE_CABLE_POSTE, "");
    conPosicionBicho = vector("POSICION_BICHO", posicionBicho) ? 1 : 0;
    conPosicionAlternativa = vector("POSICION_ESCALAR_ALTERNATIVA", posicionAlternativa) ? 1 : 0;
    return 0;
}

int32_t ComporPoste::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    angulo = dueno->GetAngulo();
    PublicaTipo();
    dueno->PonEstado(PALABRA_COMPOR_2, MASCARA_B_POSTE);
    return 0;
}

void ComporPoste::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->SetTipoCompor(0, nullptr);
        dueno->QuitaEstado(PALABRA_COMPOR_2, MASCARA_B_POSTE);
    }
    Compor::QuitaDueno();
}

void ComporPoste::PostActualiza()
{
    if (dueno == nullptr) return;
    if (FormaVolumen* forma = dueno->GetZonaSeleccion()) {
        forma->fija = 1;
        forma->SetPosicion(posicionOclusor.x, posicionOclusor.y, posicionOclusor.z, altura);
    }
    if (nombreCable[0] != '\0') cable = GetServiciosFachada().BuscaCable(nombreCable);
    if (conPosicionBicho != 0) {
        PoligonoMapa* suelo = GetPoligonoBajoPuntoMundo(dueno->GetEscenario(), posicionBicho);
        dueno->SetPosicion(posicionBicho, suelo, dueno->GetAngulo());
        dueno->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    }
}

bool ComporPoste::GetPosicionBicho(const Bicho* poste, PosMundo& salida) const
{
    if (poste == nullptr) return false;
    constexpr float RADIO_USO = 18.0f;
    const Vector3D& p = poste->GetPosicion();
    Vector3D punto = p;
    if (cable != nullptr && conPosicionAlternativa != 0) {
        punto = posicionAlternativa;
    } else if (cable != nullptr) {
        if (cable->numNodos < 2 || cable->nodos.size() < 2) return false;
        const NodoCable& a = cable->nodos.front();
        const NodoCable& b = cable->nodos.back();
        float t1 = 0.0f, t2 = 0.0f;
        const int n =
            IntersectaSegmentoCirculo(a.x, a.y, b.x - a.x, b.y - a.y, p.x, p.y, RADIO_USO * RADIO_USO, t1, t2);
        if (n != 1 && n != 2) return false;
        const float t = t1 >= 0.0f && t1 <= 1.0f ? t1 : t2;
        punto = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), p.z};
    } else {
        const float r = UnidadesARadianes(static_cast<int32_t>(poste->GetAngulo()));
        punto = {p.x - RADIO_USO * std::cos(r), p.y - RADIO_USO * std::sin(r), p.z};
    }
    PoligonoMapa* desde = poste->GetPoligono();
    if (desde == nullptr || desde->geometria == nullptr) return false;
    PoligonoMapa* suelo = desde->geometria->GetPoligonoSegmento(Punto2D{p.x, p.y}, Punto2D{punto.x, punto.y}, desde);
    if (suelo == nullptr || !suelo->IsTransitable() || (suelo->flags & POLIGONO_ALAMBRADA) != 0) return false;
    salida = {punto.x, punto.y, suelo->GetAlturaEn(punto.x, punto.y), suelo};
    return true;
}

int32_t ComporPoste::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (Valores(d, f, &altura, &radioOclusor, &conPosicionAlternativa) != 0 || Relleno(d, 3, f) != 0 ||
        Punto(d, f, posicionAlternativa) != 0 || Punto(d, f, posicionOclusor) != 0 || Valores(d, f, &angulo) != 0) {
        return 1;
    }
    return GrabaCargaPunteroCable(d, &cable, f) != 0 || Punto(d, f, posicionBicho) != 0 ? 1 : 0;
}

// ---- Garage door ------------------------------------------------------------------------

void ComporPuertaGaraje::LimpiaCampos()
{
    QuitaGraficos();
    movimiento = ARRIBA;
    for (SpriteGaraje& s : sprites) s = SpriteGaraje{};
    std::memset(libreria, 0, sizeof libreria);
    escenario = 0;
    anguloVolumen = 0;
    volumenInicio = volumenFin = {};
    largoVolumen = alturaVolumen = 0.0f;
    grosorVolumen = 5.0f;
    desplazamiento = desplazamientoMinimo = desplazamientoMaximo = 0;
    abierta = 0;
    poligonosPaso.clear();
}

int32_t ComporPuertaGaraje::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (Valores(d, f, &movimiento) != 0) return 1;
    for (SpriteGaraje& s : sprites) {
        // The roll offset a sprite was last composed for belongs to the drawing, not to the game: it
        // is saved as "never", and a loaded door composes its sprites again, so a saved game does not
        // depend on what was drawn before it.
        int32_t compuesto = -1;
        if (Valores(d, f, &s.presente) != 0 || GrabaCargaBytes(f, d, s.nombre, sizeof s.nombre) != 0 ||
            Valores(d, f, &s.vista, &compuesto, &s.clipX, &s.clipPendiente, &s.aliasX, &s.aliasFila,
                    &s.aliasPendiente) != 0)
            return 1;
        if (d == CARGA) s.ultimoDesplazamiento = -1;
        // A shown sprite sits in one of the graphic's view slots, and every name ends inside its field.
        if (d == CARGA && (std::memchr(s.nombre, 0, sizeof s.nombre) == nullptr ||
                           (s.presente && (s.vista < 0 || s.vista >= NUM_VISTAS))))
            return 1;
    }
    if (GrabaCargaBytes(f, d, libreria, sizeof libreria) != 0 || Valores(d, f, &escenario, &anguloVolumen) != 0 ||
        Punto(d, f, volumenInicio) != 0 || Punto(d, f, volumenFin) != 0 ||
        Valores(d, f, &largoVolumen, &grosorVolumen, &alturaVolumen, &desplazamiento, &desplazamientoMinimo,
                &desplazamientoMaximo, &abierta) != 0)
        return 1;
    if (d == CARGA &&
        (movimiento < ARRIBA || movimiento > BAJANDO || std::memchr(libreria, 0, sizeof libreria) == nullptr))
        return 1;
    int32_t cuenta = static_cast<int32_t>(poligonosPaso.size());
    if (Valores(d, f, &cuenta) != 0) {
        return 1;
    }
    if (d == GRABA) {
        for (PoligonoMapa*& p : poligonosPaso) {
            if (GrabaCargaPoligono(d, &p, f) != 0) {
                return 1;
            }
        }
        return 0;
    }
    // A polygon takes at least its two indices.
    if (!CabenEnFlujo(f, cuenta, 8)) {
        return 1;
    }
    for (int32_t i = 0; i < cuenta; ++i) {
        PoligonoMapa* p = nullptr;
        if (GrabaCargaPoligono(d, &p, f) != 0) {
            return 1;
        }
        poligonosPaso.push_back(p);
    }
    return 0;
}

// ---- Hook -------------------------------------------------------------------------------

void ComporGancho::LimpiaCampos()
{
    puntoBajo = puntoAlto = {};
    colgado = RegistroColgado{};
    enlace = DatosTramosAcceso{};
    estado = 0;
    operador = nullptr;
    ticksRestantes = ticksFin = 0;
    framesVisibles = 0;
    ticksJugados = 0;
    tieneAnimacion = 0;
    posAnim = {};
}

namespace {

bool IsBandera(uint8_t b) { return b <= 1; }

// What a loaded hook may hold: its flags 0 or 1, a known state, no count or countdown below 0, a
// rope no longer than it can be.
bool IsGanchoValido(const ComporGancho& g)
{
    const RegistroColgado& c = g.colgado;
    if (!IsBandera(c.desplegado) || !IsBandera(c.franjaSuperior) || !IsBandera(c.sujeto) || !IsBandera(c.usable) ||
        c.reservado != 0 || !IsBandera(g.tieneAnimacion)) {
        return false;
    }
    if (c.usos[0] < 0 || c.usos[1] < 0 || c.usos[2] < 0) return false;
    if (g.estado < ComporGancho::REPOSO || g.estado > ComporGancho::DESENROLLANDO) return false;
    if (g.ticksRestantes < 0 || g.ticksFin < 0 || g.ticksJugados < 0) return false;
    return std::isfinite(c.altura) && c.altura <= ComporGancho::LONGITUD_CUERDA + 24.83f + 0.01f;
}

}  // namespace

int32_t ComporGancho::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    RegistroColgado& c = colgado;
    if (Punto(d, f, puntoBajo) != 0 || Punto(d, f, puntoAlto) != 0) {
        return 1;
    }
    if (Valores(d, f, &c.altura) != 0 || Punto(d, f, c.puntoArriba) != 0 || Punto(d, f, c.puntoAbajo) != 0 ||
        GrabaCargaPunteroPoligono(d, &c.poligonoArriba, f) != 0 ||
        GrabaCargaPunteroPoligono(d, &c.poligonoAbajo, f) != 0 || GrabaCargaRefTramo(d, &c.tramoAbajo, f) != 0 ||
        GrabaCargaRefTramo(d, &c.tramoArriba, f) != 0 ||
        GrabaCargaPosMundo(d, &c.posReposo, &c.poligonoReposo, f) != 0 ||
        Valores(d, f, &c.anguloReposo, &c.desplegado, &c.franjaSuperior, &c.sujeto, &c.usable, &c.reservado) != 0 ||
        GrabaCargaBicho(d, &c.portador, f) != 0 || Valores(d, f, &c.usos[0], &c.usos[1], &c.usos[2]) != 0) {
        return 1;
    }
    if (Valores(d, f, &estado) != 0 || GrabaCargaBicho(d, &operador, f) != 0 ||
        Valores(d, f, &ticksRestantes, &ticksFin, &framesVisibles, &ticksJugados, &tieneAnimacion) != 0 ||
        Relleno(d, 3, f) != 0 || Punto(d, f, posAnim) != 0) {
        return 1;
    }
    return d == CARGA && !IsGanchoValido(*this) ? 1 : 0;
}

// ---- Sprite on a route ------------------------------------------------------------------

ComporSpriteConRuta::ComporSpriteConRuta() = default;

ComporSpriteConRuta::~ComporSpriteConRuta() { DestruyeBase(); }

void ComporSpriteConRuta::LimpiaCampos()
{
    enMarcha = petaBichos = 0;
    conRuta = 1;
    evento = 0;
    std::memset(zonaMovible, 0, sizeof zonaMovible);
    bichos.clear();
    velocidad = 0.0f;
    posIni = posFin = pasoRuta = {};
    altura = 0.0f;
    puntos.clear();
    std::memset(ani, 0, sizeof ani);
    objeto.reset();
}

uint8_t ComporSpriteConRuta::Libera()
{
    puntos.clear();
    objeto.reset();
    return Compor::Libera();
}

int32_t ComporSpriteConRuta::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo == nullptr) return 0;
    conRuta = nodo->GetBool("CON_RUTA", true) ? 1 : 0;
    petaBichos = nodo->GetBool("PETA_BICHOS_ENCIMA_AL_MOVERSE", false) ? 1 : 0;
    char codigo[5] = {};
    nodo->GetCadena("FLI_EVENTO", codigo, sizeof codigo, "");
    evento = EmpaquetaCodigo(codigo);
    if (conRuta != 0) {
        posIni = LeeVectorNodo(*nodo, "POSINI");
        posFin = LeeVectorNodo(*nodo, "POSEND");
        velocidad = nodo->GetFloat("VELOCIDAD", 0.0f);
        const Vector3D d{posFin.x - posIni.x, posFin.y - posIni.y, posFin.z - posIni.z};
        const float largo = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (largo > 0.0f) pasoRuta = {d.x / largo * velocidad, d.y / largo * velocidad, d.z / largo * velocidad};
        nodo->GetCadena("ZONA_MOVIBLE", zonaMovible, sizeof zonaMovible, "");
    }
    altura = nodo->GetFloat("ALTURA", 0.0f);
    if (nodo->GetHijo("VERTICES") != nullptr) {
        ArrayPuntos vertices;
        nodo->GetPoligono(vertices);
        if (vertices.cuenta <= uint32_t(MAX_PUNTOS_VOLUMEN_OBJETO))
            puntos.assign(vertices.puntos, vertices.puntos + vertices.cuenta);
    }
    nodo->GetCadena("ANI", ani, sizeof ani, "");
    return 0;
}

void ComporSpriteConRuta::PostActualiza()
{
    if (dueno == nullptr) return;
    dueno->SetTipoCompor(TIPO_COMPOR_SPRITE_CON_RUTA, nullptr);
    if (evento != 0) EncolaEventoBichoIntendencia(evento, dueno);
}

void ComporSpriteConRuta::RecibeEvento(int32_t codigo, void* parametro)
{
    if (codigo == EVENTO_ENCIENDE ||
        (codigo == EVENTO_MISION && parametro != nullptr && *static_cast<const uint32_t*>(parametro) == evento))
        Arranca();
}

void ComporSpriteConRuta::CreaObjeto()
{
    objeto = std::make_unique<ObjetoMundo>();
    if (puntos.empty() ||
        objeto->CreaConPosicion(dueno->GetEscenario(), int32_t(puntos.size()), puntos.data(), altura, ani, 0) != 0) {
        objeto.reset();
        return;
    }
    objeto->SetVisible(true);
}

void ComporSpriteConRuta::Arranca()
{
    if (dueno == nullptr) return;
    const Vector3D inicio = conRuta != 0 ? posIni : dueno->GetPosicion();
    AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
    CreaObjeto();
    dueno->SetPosicion(inicio, dueno->GetPoligono(), dueno->GetAngulo());
    dueno->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    if (objeto) objeto->SetPosicionV(inicio, int32_t(dueno->GetAngulo()));
    bichos.clear();
    const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(dueno->GetEscenario());
    const int32_t zona = g != nullptr && zonaMovible[0] != '\0' ? g->BuscaIndiceZona(zonaMovible) : -1;
    CListaProtegida<Bicho*>* lista = zona >= 0 ? GetBichosMundoEnCurso() : nullptr;
    if (lista != nullptr) {
        CIteradorListaProtegida<Bicho*> it;
        for (it.Inicia(lista, true); !it.iterador.IsFinal(); it.iterador.Avanza()) {
            Bicho* b = it.iterador.Actual();
            if (b == nullptr || b == dueno || b->GetPoligono() == nullptr ||
                !IsPoligonoEnZonaEscena(*b->GetPoligono(), zona))
                continue;
            if (petaBichos != 0)
                b->SetVisible(0);
            else
                bichos.push_back(b);
        }
    }
    enMarcha = conRuta;
}

void ComporSpriteConRuta::Paso()
{
    const Vector3D& p = dueno->GetPosicion();
    Vector3D siguiente{p.x + pasoRuta.x, p.y + pasoRuta.y, p.z + pasoRuta.z};
    auto distancia2 = [this](const Vector3D& v) {
        const float dx = posFin.x - v.x, dy = posFin.y - v.y, dz = posFin.z - v.z;
        return dx * dx + dy * dy + dz * dz;
    };
    if (distancia2(siguiente) > distancia2(p)) {
        enMarcha = 0;
        siguiente = posFin;
    }
    const Vector3D d{siguiente.x - p.x, siguiente.y - p.y, siguiente.z - p.z};
    dueno->SetPosicion(siguiente, dueno->GetPoligono(), dueno->GetAngulo());
    dueno->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    for (Bicho* b : bichos) {
        const Vector3D& q = b->GetPosicion();
        b->SetPosicion({q.x + d.x, q.y + d.y, q.z + d.z}, b->GetPoligono(), b->GetAngulo());
        b->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    }
}

void ComporSpriteConRuta::Actualiza()
{
    if (dueno == nullptr) return;
    if (enMarcha != 0) Paso();
    if (objeto) objeto->SetPosicionV(dueno->GetPosicion(), int32_t(dueno->GetAngulo()));
}

int32_t ComporSpriteConRuta::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (Valores(d, f, &enMarcha, &conRuta, &petaBichos) != 0 || Relleno(d, 1, f) != 0 || Valores(d, f, &evento) != 0 ||
        GrabaCargaBytes(f, d, zonaMovible, sizeof zonaMovible) != 0) {
        return 1;
    }
    zonaMovible[sizeof zonaMovible - 1] = '\0';
    if (d == CARGA && (enMarcha > 1 || conRuta > 1 || petaBichos > 1)) return 1;
    // The characters on it; a name takes at least its 32-bit length.
    int32_t cuenta = static_cast<int32_t>(bichos.size());
    if (Valores(d, f, &cuenta) != 0 || (d == CARGA && !CabenEnFlujo(f, cuenta, 4))) {
        return 1;
    }
    if (d == CARGA) {
        bichos.assign(static_cast<size_t>(cuenta), nullptr);
    }
    for (Bicho*& b : bichos) {
        if (GrabaCargaBicho(d, &b, f) != 0) {
            return 1;
        }
    }
    if (Valores(d, f, &velocidad) != 0 || Punto(d, f, posIni) != 0 || Punto(d, f, posFin) != 0 ||
        Punto(d, f, pasoRuta) != 0 || Valores(d, f, &altura) != 0) {
        return 1;
    }
    int32_t numPuntos = static_cast<int32_t>(puntos.size());
    if (Valores(d, f, &numPuntos) != 0 || (d == CARGA && (numPuntos < 0 || numPuntos > MAX_PUNTOS_VOLUMEN_OBJETO))) {
        return 1;
    }
    bool hay = numPuntos > 0;
    if (Presencia(d, f, hay) != 0 || (d == CARGA && hay != (numPuntos > 0))) {
        return 1;
    }
    if (hay) {
        if (d == CARGA) {
            if (!CabenEnFlujo(f, numPuntos, 8)) {
                return 1;
            }
            puntos.assign(static_cast<size_t>(numPuntos), Punto2D{});
        }
        for (Punto2D& p : puntos) {
            if (Valores(d, f, &p.x, &p.y) != 0) {
                return 1;
            }
        }
    }
    if (GrabaCargaBytes(f, d, ani, sizeof ani) != 0) {
        return 1;
    }
    ani[sizeof ani - 1] = '\0';
    hay = objeto != nullptr;
    if (Presencia(d, f, hay) != 0) {
        return 1;
    }
    if (!hay) {
        return 0;
    }
    if (d == CARGA) {
        objeto = std::make_unique<ObjetoMundo>();
    }
    return objeto->Graba(d, f) != 0 ? 1 : 0;
}
