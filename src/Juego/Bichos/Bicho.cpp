// The bicho's life: construction and defaults, the parts' release, entering the world, the
// re-linking after a saved game, the tick in its fixed order, events, sides and the weapon aimer.
// The definition reader is in BichoLee.cpp.
#include "Juego/Bichos/Bicho.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Accion.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/SellosCompania.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"

uint32_t EmpaquetaCodigo(const char* codigo)
{
    if (codigo == nullptr) return 0;
    uint32_t valor = 0;
    bool fin = false;
    for (int32_t i = 0; i < 4; ++i) {
        if (!fin && codigo[i] == '\0') fin = true;
        valor = (valor << 8) | (fin ? 0u : static_cast<uint8_t>(codigo[i]));
    }
    return valor;
}

Bicho::Bicho() = default;

Bicho::~Bicho()
{
    AplicaSellosCompania();  // before its cells lose it
    if (cargado) {
        LiberaPartes();
        cargado = 0;
    }
    // Anything still listed (a bicho released but not loaded keeps no parts, only nodes).
    LiberaAcciones();
}

void Bicho::RecibeEvento(int32_t codigo, void* parametro)
{
    if (compor != nullptr) compor->RecibeEvento(codigo, parametro);
}

void Bicho::InicializaCampos()
{
    AplicaSellosCompania();  // its visit stamp is cleared below
    cargado = 0;
    visible = sigueAPortador = pintable = dibujado = enLibreta = 1;
    textoAyuda = 0;
    colocacionPendiente = 0;
    posicionPendiente = {};
    anguloPendiente = 0;
    poligonoPendiente = nullptr;
    bitsListas = bitsListasPedidos = 0;
    zonaSeleccion.reset();
    apuntador = nullptr;
    std::memset(estados, 0, sizeof estados);
    estadoFisico = 1;
    habitaculo = nullptr;
    datosAproximacion = nullptr;
    vehiculo = enlaceVehiculo = nullptr;
    apoyo.reset();
    marcaSeleccion = marcaInterfaz = 0;
    tipoColision = COLISION_POR_DEFECTO;
    bandoDefinido = bandoActual = BANDO_NEUTRAL;
    marcaVisita = 0;
    radioExtraManejo = 5.0f;
    tipoCompor = 0;
    datosTipo = nullptr;
    tamanoDatosTipo = 0;
    contadoresAcoso = nullptr;
    escenario = -1;
    posicion = {};
    poligono = nullptr;
    elementoNavegacion = objetoNavegacion = nullptr;
    valorNavegacion = 0.0f;
    byteNavegacion = 0;
    angulo = 0;
    posicionAnterior = {POSICION_NO_FIJADA, POSICION_NO_FIJADA, POSICION_NO_FIJADA};
    anguloAnterior = 0;
    palabraCreadorTramos = 0;
    volumenColision.reset();
    compor.reset();
    vista = nullptr;
    motor = nullptr;
    oido = nullptr;
    olfato = nullptr;
    pasajero = nullptr;
    palabraDisponibilidad = 0;
    animador.reset();
    objetoMundo.reset();
    silueta.reset();
    parametrosPersonaje = nullptr;
    objetosPortados.reset();
    portador = escondite = contenedor = nullptr;
    tipoTraza = palabraTraza = 0;
    mochila.reset();
    dimCuadricula.reset();
    vidaMaxima = vida = 0;
    colorLibreta = 0;
    estadoByte1 = estadoByte2 = cambioPostura = 0;
    estadoPalabra = 0;
    nombreInventarioPropio = 0;
    for (PosicionRecordada& p : posicionesRecordadas) p = {};
    palabraMemoria = 0;
    memoria1 = memoria2 = nullptr;
    for (Bicho*& b : objetosPaso) b = nullptr;
    estadoLogico = nullptr;
    dummy = nullptr;
    animacionReposo = -1;
    reservaPaso = nullptr;
    palabraReserva = 0;
    byteReserva = 0;
    objetoManipulado.Desenlaza();
    valorManipulado = 0;
    empujador.Desenlaza();
    for (Bicho*& b : referencias) b = nullptr;
    transferibleAAleman = transferibleAChusma = enUso = 0;
    pesoEnGramos = 0;
    alturaCaidaMax = -1.0f;
    grupoVista.Desenlaza();
    contadorParpadeo = contadorFlash = 0;
    flashPendiente = 0;
    std::memset(colorFlash, 0, sizeof colorFlash);
    colorDado = 0;
    modoSilueta = 0;
    nombreObjetoEspecial.reset();
    datoOrden1 = datoOrden2 = flagOrden = 0;
    palabraOrden = 0;
    byteOrden = 0;
    ocupantes.reset();
    palabraFinal = -1;
    fantasma = 0;
}

int32_t Bicho::Crea(const char* token, const char* bando, const char* codigoAyuda, DatosAproximacion* aproximacion)
{
    if (cargado) {
        LiberaPartes();
        cargado = 0;
    }
    InicializaCampos();
    SetNombre(token);
    if (codigoAyuda != nullptr) textoAyuda = EmpaquetaCodigo(codigoAyuda);
    const int32_t bandoDesconocido = SetBandoPorNombre(bando);
    if (aproximacion != nullptr && GetServiciosNavegacionBicho().IsDatosAproximacionInicializados(aproximacion))
        datosAproximacion = aproximacion;
    if (bandoDesconocido) return 1;
    cargado = 1;
    apoyo.reset(new (std::nothrow) ApoyoBicho);
    return apoyo != nullptr ? 0 : 1;
}

void Bicho::LiberaAcciones()
{
    while (!acciones.IsVacia()) {
        NodoAnillo* nodo = acciones.GetPrimero();
        Accion* accion = CLista<Accion*>::Valor(nodo);
        acciones.QuitaNodo(nodo);
        if (accion != nullptr) BorraParteBicho{}(accion);
    }
}

Mochila* Bicho::CreaMochila(int32_t columnas, int32_t filas, int32_t grafico)
{
    std::unique_ptr<Mochila> nueva(new (std::nothrow) Mochila);
    if (nueva != nullptr && nueva->Inicializa(this, columnas, filas, grafico) != 0) return nullptr;
    return nueva.release();
}

void BorraParteBicho::operator()(Accion* parte) const
{
    parte->Libera();
    delete parte;
}

void BorraParteBicho::operator()(Animador* parte) const { delete parte; }

void BorraParteBicho::operator()(Compor* parte) const { delete parte; }

void BorraParteBicho::operator()(VolumenColision* parte) const { delete parte; }

void BorraParteBicho::operator()(ObjetosPortados* parte) const
{
    parte->Libera();
    delete parte;
}

void BorraParteBicho::operator()(FormaVolumen* parte) const { delete parte; }

void BorraParteBicho::operator()(ObjetoMundo* parte) const
{
    parte->Destruye();
    delete parte;
}

void BorraParteBicho::operator()(Mochila* parte) const
{
    parte->Libera();
    delete parte;
}

void BorraParteBicho::operator()(OcupantesRemolque* parte) const
{
    parte->Libera();
    delete parte;
}

void Bicho::LiberaPartes()
{
    ServiciosSentidosBicho& sentidos = GetServiciosSentidosBicho();
    ServiciosVehiculoBicho& vehiculo = GetServiciosVehiculoBicho();
    ServiciosNavegacionBicho& navegacion = GetServiciosNavegacionBicho();
    if (HayMundoEnCurso()) {
        if (animador != nullptr || objetoMundo != nullptr || silueta != nullptr) QuitaAnimadoDiferidoMundo(this);
        if (bandoActual == BANDO_ALIADO) QuitaAliadoDiferidoMundo(this);
        if (bandoActual == BANDO_ALEMAN) QuitaEnemigoDiferidoMundo(this);
    }
    LiberaAcciones();
    if (vista != nullptr) sentidos.DestruyeVista(vista);
    vista = nullptr;
    if (motor != nullptr) GetServiciosMotorBicho().DestruyeMotor(motor);
    motor = nullptr;
    if (oido != nullptr) sentidos.DestruyeOido(oido);
    oido = nullptr;
    if (olfato != nullptr) sentidos.DestruyeOlfato(olfato);
    olfato = nullptr;
    if (pasajero != nullptr) vehiculo.DestruyePasajero(pasajero);
    pasajero = nullptr;
    compor.reset();
    zonaSeleccion.reset();
    volumenColision.reset();
    animador.reset();
    objetoMundo.reset();
    silueta.reset();
    if (habitaculo != nullptr) vehiculo.DestruyeHabitaculo(habitaculo);
    habitaculo = nullptr;
    if (datosAproximacion != nullptr) navegacion.DestruyeDatosAproximacion(datosAproximacion);
    datosAproximacion = nullptr;
    delete contadoresAcoso;
    contadoresAcoso = nullptr;
    objetosPortados.reset();
    mochila.reset();
    dimCuadricula.reset();
    if (estadoLogico != nullptr) navegacion.DestruyeEstadoLogico(estadoLogico);
    estadoLogico = nullptr;
    apoyo.reset();
    nombreObjetoEspecial.reset();
    ocupantes.reset();
    if (apuntador != nullptr) navegacion.DestruyeApuntador(apuntador);
    apuntador = nullptr;
}

void Bicho::PreparaEnMundo()
{
    if (motor != nullptr) GetServiciosMotorBicho().IniciaMotor(motor);
    if (vista != nullptr) GetServiciosSentidosBicho().IniciaVista(vista);
    if (pasajero != nullptr) GetServiciosVehiculoBicho().IniciaPasajero(pasajero);
    if (habitaculo != nullptr) GetServiciosVehiculoBicho().IniciaHabitaculo(habitaculo);
    if (animador != nullptr) {
        animador->SetPoligono(poligono);
        animador->PreparaEnMundo();
    }
    if (animador != nullptr || objetoMundo != nullptr) AnadeAnimadoMundo(this);
    if (compor != nullptr) compor->PostActualiza();
    CIteradorLista<Accion*> it;
    for (it.Inicia(&acciones, true); !it.IsFinal(); it.Avanza())
        if (Accion* a = it.Actual()) a->Reinicia();
    it.Termina();
    if (zonaSeleccion != nullptr) ActualizaZonaSeleccion();
    if (modoSilueta == 2 && zonaSeleccion != nullptr) {
        silueta.reset();
        silueta = CreaSiluetaZona();
    }
}

void Bicho::Congela()
{
    if (motor != nullptr) GetServiciosMotorBicho().TrasCargaMotor(motor);
    if (pasajero != nullptr) GetServiciosVehiculoBicho().TrasCargaPasajero(pasajero);
    if (animador != nullptr) animador->ReenganchaTrasCarga();
    if (objetoMundo != nullptr) RecolocaObjetoMundo(*objetoMundo, false);
    if (silueta != nullptr) RecolocaObjetoMundo(*silueta, modoSilueta == 2);
    if (compor != nullptr) compor->PublicaTipo();
    // The facade the bicho climbs lists it among its climbers again (once).
    if (auto* fachada = static_cast<DescripcionFachada*>(objetoNavegacion)) {
        const auto& escaladores = fachada->escaladores;
        if (std::find(escaladores.begin(), escaladores.end(), this) == escaladores.end())
            fachada->AnadeBichoAsociado(this);
    }
    posicionAnterior = {POSICION_NO_FIJADA, POSICION_NO_FIJADA, POSICION_NO_FIJADA};
    palabraCreadorTramos = 0;
    // A running aimer is not stepped here, so the loaded firing ends on the tick the saved one
    // would have: it only gives the animator its last pose again, and the animator goes on not
    // stepping on its own while it runs.
    if (apuntador != nullptr) {
        if (animador != nullptr) animador->SetPasoAutomatico(false);
        GetServiciosNavegacionBicho().ReaplicaApuntador(apuntador);
    }
}

void Bicho::Ilumina()
{
    Iluminacion luz;
    if (!GetIluminacionMundo(posicion, escenario, luz)) return;
    if (luz.iluminado) {
        PonEstado(PALABRA_ENTIDAD, ENTIDAD_ILUMINADO);
        if (luz.luz != nullptr && GetCaraLuces() != nullptr) GetCaraLuces()->AnadeIluminado(luz.luz, this);
    } else {
        QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_ILUMINADO);
    }
    if (objetoMundo != nullptr) objetoMundo->SetLuz(luz.iluminado ? 1 : 0);
    if (animador != nullptr) animador->SetLuz(luz.iluminado);
}

void Bicho::Actualiza()
{
    if (!IsEstado(PALABRA_ENTIDAD, ENTIDAD_PARTES_PARADAS)) {
        if (colocacionPendiente) {
            posicion = posicionPendiente;
            angulo = anguloPendiente;
            poligono = poligonoPendiente;
            PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
            colocacionPendiente = 0;
        }
        ServiciosSentidosBicho& sentidos = GetServiciosSentidosBicho();
        if (motor != nullptr) GetServiciosMotorBicho().InicioTickMotor(motor);
        const bool sentidosApagados =
            (vista != nullptr || olfato != nullptr) && GetServiciosMisionBicho().IsSentidosApagados();
        if (vista != nullptr && !sentidosApagados) sentidos.ActualizaVista(vista);
        if (oido != nullptr) sentidos.ActualizaOido(oido);
        if (olfato != nullptr && !sentidosApagados) sentidos.ActualizaOlfato(olfato);
        if (pasajero != nullptr) GetServiciosVehiculoBicho().ActualizaPasajero(pasajero);
        if (habitaculo != nullptr) GetServiciosVehiculoBicho().ActualizaHabitaculo(habitaculo);
    }
    if (compor != nullptr) compor->Actualiza();
    // The behaviour may have stopped the parts (or started them again) during its own tick.
    if (IsEstado(PALABRA_ENTIDAD, ENTIDAD_PARTES_PARADAS)) return;
    if (IsModoNocturnoMundo()) Ilumina();
    if (apuntador != nullptr && !GetServiciosNavegacionBicho().PasoApuntador(apuntador)) {
        GetServiciosNavegacionBicho().DestruyeApuntador(apuntador);
        apuntador = nullptr;
        if (animador != nullptr) animador->SetPasoAutomatico(true);
    }
    if (animador != nullptr) {
        const bool sueloMarcado =
            motor != nullptr ? GetServiciosMotorBicho().IsSueloMarcadoMotor(motor) : IsSueloMarcado(poligono);
        animador->SetSueloMarcado(sueloMarcado);
        animador->Actualiza(poligono, angulo, posicion.x, posicion.y, posicion.z, false);
    } else if (objetoMundo != nullptr) {
        objetoMundo->Actualiza(0.0f);
    }
    if (!acciones.IsVacia()) {
        CIteradorLista<Accion*> it;
        for (it.Inicia(&acciones, true); !it.IsFinal(); it.Avanza())
            if (Accion* a = it.Actual()) a->Actualiza();
        it.Termina();
    }
    if (zonaSeleccion != nullptr) ActualizaZonaSeleccion();
    if (objetosPortados != nullptr) objetosPortados->SigueAPortador();
    if (ocupantes != nullptr) ocupantes->SigueAPortador();
    // What was seen this tick is what was seen before, from now until the end of the next one.
    if (IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO))
        PonEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO_ANTES);
    else
        QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO_ANTES);
    QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO);
}

float Bicho::GetRadioTipo() const
{
    constexpr uint32_t DESPLAZAMIENTO_RADIO = 12;
    if (datosTipo == nullptr || tamanoDatosTipo < DESPLAZAMIENTO_RADIO + sizeof(float)) return 0.0f;
    float radio = 0.0f;
    std::memcpy(&radio, static_cast<const uint8_t*>(datosTipo) + DESPLAZAMIENTO_RADIO, sizeof radio);
    return radio;
}

bool Bicho::IsSueloMarcado(const PoligonoMapa* suelo)
{
    return suelo != nullptr && (suelo->flags & (POLIGONO_SOMBRA | POLIGONO_FUERA_MAPA)) != 0;
}

int32_t Bicho::SetCompor(Compor* nuevo)
{
    if (nuevo == nullptr) return 1;
    // The bicho owns one behaviour: one installed before goes.
    if (compor.get() != nuevo) compor.reset(nuevo);
    return compor->SetDueno(this);
}

int32_t Bicho::SetBandoPorNombre(const char* nombre)
{
    int32_t bando = -1;
    if (nombre != nullptr) {
        if (std::strcmp(nombre, "ALEMAN") == 0) bando = BANDO_ALEMAN;
        if (std::strcmp(nombre, "ALIADO") == 0) bando = BANDO_ALIADO;
        if (std::strcmp(nombre, "NEUTRAL") == 0) bando = BANDO_NEUTRAL;
    }
    if (bando < 0) return 1;
    bandoDefinido = bandoActual = bando;
    if (bando == BANDO_ALIADO) AnadeAliadoSiFaltaMundo(this);
    if (bando == BANDO_ALEMAN) AnadeEnemigoSiFaltaMundo(this);
    return 0;
}

// ---- The weapon aimer -----------------------------------------------------------------------

void Bicho::ArrancaApuntado(const Vector3D& punto, int32_t animacion, bool mantener)
{
    ServiciosNavegacionBicho& s = GetServiciosNavegacionBicho();
    if (apuntador == nullptr) apuntador = s.CreaApuntador();
    if (apuntador == nullptr) return;
    if (animador != nullptr) animador->SetPasoAutomatico(false);
    if (s.IniciaApuntador(apuntador, this, punto, animacion, mantener) != 0) TerminaApuntado();
}

void Bicho::IniciaApuntado(const Vector3D& punto, int32_t animacion)
{
    if (apuntador != nullptr) {
        GetServiciosNavegacionBicho().DestruyeApuntador(apuntador);
        apuntador = nullptr;
    }
    ArrancaApuntado(punto, animacion, false);
}

void Bicho::ContinuaApuntado(const Vector3D& punto, int32_t animacion) { ArrancaApuntado(punto, animacion, true); }

void Bicho::TerminaApuntado()
{
    if (apuntador != nullptr) GetServiciosNavegacionBicho().DestruyeApuntador(apuntador);
    apuntador = nullptr;
    if (animador != nullptr) animador->SetPasoAutomatico(true);
}

void Bicho::SetObjetivoApuntado(const Vector3D& punto)
{
    if (apuntador != nullptr) GetServiciosNavegacionBicho().SetObjetivoApuntador(apuntador, punto);
}
