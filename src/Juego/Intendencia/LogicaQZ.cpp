#include "Juego/Intendencia/LogicaQZ.h"

#include <cmath>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/MisionIntendencia.h"
#include "Juego/Script/BloquesScript.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

namespace {

constexpr uint32_t MAX_OLEADAS = 1u << 10;
constexpr uint32_t MAX_TANQUES = 1u << 10;
// A wave as saved, without its tanks: seven words, its group name, its tank count and the
// presence word of its tanks.
constexpr uint32_t TAM_OLEADA = 4 * 7 + 32 + 4;
// A tank as saved: its name, its event and its delay.
constexpr uint32_t TAM_TANQUE = 32 + 4 + 4;

bool IsEvento(uint32_t codigo, const char* letras) { return codigo == EmpaquetaCodigo(letras); }

ListaGruposScript* Grupos() { return GetEntornoScript().GetGruposScript(); }

GrupoScript* Grupo(int32_t indice)
{
    ListaGruposScript* l = Grupos();
    return l ? l->GetGrupo(indice) : nullptr;
}

void Informa(const char* que)
{
    char linea[160];
    std::snprintf(linea, sizeof linea, "Invasion mission: %s\n", que);
    plataforma::SalidaDepuracion(linea);
}

}  // namespace

LogicaQZ::~LogicaQZ()
{
    if (configurada) Reinicia();
    configurada = 0;
}

void LogicaQZ::Reinicia()
{
    const uint8_t a = huidaAlemanes, b = huidaConTeclas;
    civiles.Libera();
    restantes.Libera();
    oleadas.clear();
    flagChusmaMuertos = flagChusmaEnZona = flagVipsEnZona = flagMisionCumplida = -1;
    zonaSalvacion = zonaNorte = zonaHuidaNorte = zonaHuidaSur = zonaReservaOleadas = -1;
    escNoHuyen = escHuyenNorte = -1;
    eventoLanzarHuida = eventoBriefingIntermedio = eventoRadioTelk = eventoRadioAliado = 0;
    grupoHuidaNorte[0] = grupoHuidaSur[0] = tokenTelk[0] = '\0';
    indiceHuidaNorte = indiceHuidaSur = -1;
    porcentajeChusma = maxAlemanesVivos = 0;
    estado = ESPERANDO_ACTIVAR_HUIDA_ALEMANES;
    oleadaActual = temporizador = 0;
    interruptorLanzada = interruptorPreparada = -1;
    norteEnSitio = surEnSitio = radioAliado = cocoRecibido = cuqzRecibido = 0;
    huidaAlemanes = a;
    huidaConTeclas = b;
}

const char* LogicaQZ::GetNombreEstado(int32_t e)
{
    switch (e) {
    case ESPERANDO_ACTIVAR_HUIDA_ALEMANES: return "ESPERANDO_ACTIVAR_HUIDA_ALEMANES";
    case ESPERANDO_FINALIZAR_HUIDA_ALEMANES: return "ESPERANDO_FINALIZAR_HUIDA_ALEMANES";
    case ESPERANDO_ACTIVAR_OLEADAS: return "ESPERANDO_ACTIVAR_OLEADAS";
    case ESPERANDO_FIN_OLEADAS_INVASION: return "ESPERANDO_FIN_OLEADAS_INVASION";
    case ESPERANDO_ANIQUILACION_ALEMANES_RESTANTES: return "ESPERANDO_ANIQUILACION_ALEMANES_RESTANTES";
    case MISION_CUMPLIDA: return "MISION_CUMPLIDA";
    default: return "ESTADO_DESCONOCIDO";
    }
}

// ---- Reading -------------------------------------------------------------------------------------

int32_t LogicaQZ::Lee(const NodoDatos* nodo)
{
    huidaAlemanes = huidaConTeclas = 0;
    Reinicia();
    LeeComun();
    civiles.configurado = restantes.configurado = 1;
    if (!nodo) {
        Informa("\"LOCAL\" holds none of its keys");
        return 1;
    }
    const FlagsIntendencia* flags = intendencia.GetFlags();
    auto flag = [&](const char* clave, int32_t& indice) {
        char nombre[TAM_NOMBRE];
        if (LeeNombre(nodo, clave, nombre, sizeof nombre, true)) return 1;
        indice = flags ? flags->GetIndiceFlag(nombre) : -1;
        return 0;
    };
    auto zona = [&](const char* clave, int32_t& indice) {
        char nombre[TAM_NOMBRE];
        if (LeeNombre(nodo, clave, nombre, sizeof nombre, true)) return 1;
        indice = GetZona(nombre);
        return 0;
    };
    auto escenario = [&](const char* clave, int32_t& indice) {
        char nombre[TAM_NOMBRE];
        if (LeeNombre(nodo, clave, nombre, sizeof nombre, true)) return 1;
        indice = GetNumEscenarioMundo(nombre);
        return 0;
    };
    auto entero = [&](const char* clave, int32_t& valor) {
        int32_t falta = 1;
        valor = nodo->GetEntero(clave, &falta, 0);
        if (falta) Informa(clave);
        return falta;
    };
    if (flag("FLAG_CHUSMA_MUERTOS", flagChusmaMuertos) || flag("FLAG_CHUSMA_EN_ZONA_SALVACION", flagChusmaEnZona) ||
        flag("FLAG_VIPS_EN_ZONA_SALVACION", flagVipsEnZona) || flag("FLAG_MISION_CUMPLIDA", flagMisionCumplida) ||
        zona("ZONA_SALVACION", zonaSalvacion) || zona("ZONA_NORTE", zonaNorte) ||
        zona("ZONA_HUIDA_NORTE", zonaHuidaNorte) || zona("ZONA_HUIDA_SUR", zonaHuidaSur) ||
        zona("ZONA_RESERVA_OLEADAS", zonaReservaOleadas) || escenario("ESC_NOHUYEN", escNoHuyen) ||
        escenario("ESC_HUYEN_NORTE", escHuyenNorte) ||
        LeeEvento(nodo, "EVENTO_LANZAR_HUIDA_ALEMANES", eventoLanzarHuida) ||
        LeeEvento(nodo, "EVENTO_LANZAR_BRIEFING_INTERMEDIO", eventoBriefingIntermedio) ||
        LeeEvento(nodo, "EVENTO_RADIO_TELK", eventoRadioTelk) ||
        LeeEvento(nodo, "EVENTO_RADIO_ALIADO", eventoRadioAliado) ||
        LeeNombre(nodo, "GRUPO_HUIDA_NORTE", grupoHuidaNorte, TAM_NOMBRE, true) ||
        LeeNombre(nodo, "GRUPO_HUIDA_SUR", grupoHuidaSur, TAM_NOMBRE, true) ||
        LeeNombre(nodo, "TOKEN_TELK", tokenTelk, TAM_NOMBRE, true) ||
        entero("PORCENTAJE_CHUSMA_DEBE_SOBREVIVIR", porcentajeChusma) || LeeOleadas(nodo->GetHijo("OLEADAS")) ||
        entero("MAX_CANT_ALEMANES_VIVOS_FINAL_MISION", maxAlemanesVivos))
        return 1;
    if (const NodoDatos* d = nodo->GetHijo("DEPURACION")) {
        huidaAlemanes = d->GetBool("ACTIVAR_HUIDA_ALEMANES", false) ? 1 : 0;
        huidaConTeclas = d->GetBool("ACTIVAR_HUIDA_ALEMANES_CON_TECLAS", false) ? 1 : 0;
    }
    return 0;
}

int32_t LogicaQZ::LeeOleadas(const NodoDatos* nodo)
{
    if (!nodo) {
        Informa("\"OLEADAS\" is missing");
        return 1;
    }
    for (int32_t i = 0; i < nodo->GetNumHijos(); ++i) {
        const NodoDatos* w = nodo->GetHijoIndice(i);
        Oleada o;
        int32_t falta = 1;
        if (LeeNombre(w, "GRUPO", o.grupo, TAM_NOMBRE, true)) return 1;
        o.porcentaje = w->GetEntero("PORCENTAJE_MUERTOS_PARA_FINALIZAR", &falta, 0);
        if (falta) {
            Informa("a wave lacks \"PORCENTAJE_MUERTOS_PARA_FINALIZAR\"");
            return 1;
        }
        if (LeeEvento(w, "EVENTO_PARA_INICIAR", o.evento)) return 1;
        o.tiempo = w->GetInt("TIEMPO_FINALIZAR", -1);
        if (const NodoDatos* tanques = w->GetHijo("TANQUES")) {
            o.tanques.resize(size_t(tanques->GetNumHijos()));
            for (int32_t k = 0; k < tanques->GetNumHijos(); ++k) {
                const NodoDatos* t = tanques->GetHijoIndice(k);
                Tanque& tanque = o.tanques[size_t(k)];
                if (LeeNombre(t, "TOKEN", tanque.nombre, TAM_NOMBRE, true) ||
                    LeeEvento(t, "EVENTO_ACTIVACION", tanque.evento))
                    return 1;
                tanque.retardo = t->GetEntero("RETARDO_ACTIVACION", &falta, 0);
                if (falta) {
                    Informa("a tank lacks \"RETARDO_ACTIVACION\"");
                    return 1;
                }
            }
        }
        oleadas.push_back(std::move(o));
    }
    return 0;
}

// ---- First tick, end -----------------------------------------------------------------------------

void LogicaQZ::Inicia()
{
    BuscaGrupo(grupoHuidaNorte, &indiceHuidaNorte);
    BuscaGrupo(grupoHuidaSur, &indiceHuidaSur);
    for (Oleada& o : oleadas) {
        BuscaGrupo(o.grupo, &o.indiceGrupo);
        for (Tanque& t : o.tanques) t.bicho.Enlaza(t.nombre[0] ? BuscaBichoMundoEnCurso(t.nombre) : nullptr);
    }
    interruptorLanzada = intendencia.GetIndiceInterruptor("INVASION_LANZADA");
    interruptorPreparada = intendencia.GetIndiceInterruptor("INVASION_PREPARADA");
    RecorreBichosMundo([&](Bicho* b) {
        if (b->GetTipoCompor() == LOGICA_COMPOR_CIVIL && !IgualesSinMayusculas(b->GetNombre(), tokenTelk))
            civiles.AnadeBicho(b);
    });
    civiles.vinculada = restantes.vinculada = 1;
}

void LogicaQZ::Termina()
{
    civiles.Revincula();
    restantes.Revincula();
    for (Oleada& o : oleadas)
        for (Tanque& t : o.tanques) t.bicho.Enlaza(t.nombre[0] ? BuscaBichoMundoEnCurso(t.nombre) : nullptr);
}

// ---- The escape, the waves -----------------------------------------------------------------------

void LogicaQZ::LanzaHuida()
{
    RecorreBichosMundo([&](Bicho* b) {
        if (b->GetTipoCompor() != LOGICA_COMPOR_SOLDADO || IgualesSinMayusculas(b->GetNombre(), "ALE_DURMIENDO_XX"))
            return;
        const bool enNorte = IsEnZona(b, zonaNorte);
        const int32_t esc = b->GetEscenario();
        if (enNorte || esc == escHuyenNorte) MueveAGrupo(b, grupoHuidaNorte);
        if (!enNorte && !IsEnZona(b, zonaReservaOleadas) && esc != escNoHuyen && esc != escHuyenNorte)
            MueveAGrupo(b, grupoHuidaSur);
    });
    Lanza(eventoLanzarHuida);
    estado = ESPERANDO_FINALIZAR_HUIDA_ALEMANES;
}

void LogicaQZ::IniciaOleada(int32_t indice)
{
    if (indice < 0 || indice >= int32_t(oleadas.size())) return;
    Oleada& o = oleadas[size_t(indice)];
    Lanza(o.evento);
    temporizador = o.tiempo;
    const GrupoScript* g = Grupo(o.indiceGrupo);
    const int32_t miembros = g ? g->GetMiembros().GetCuenta() : 0;
    o.quedanVivos = (100 - o.porcentaje) * miembros / 100;
}

bool LogicaQZ::SigueOleada(Oleada& o)
{
    bool tanqueActivo = false;
    for (Tanque& t : o.tanques) {
        if (t.retardo > 0 && --t.retardo == 0) Lanza(t.evento);
        if (IsBichoEnActivo(t.bicho.Get())) tanqueActivo = true;
    }
    if (temporizador > 0) --temporizador;
    const GrupoScript* g = Grupo(o.indiceGrupo);
    const int32_t vivos = g ? g->GetMiembros().CuentaVivosSinFlagEspecial() : 0;
    return (vivos > o.quedanVivos || tanqueActivo) && temporizador != 0;
}

void LogicaQZ::RecogeAlemanesRestantes()
{
    RecorreBichosMundo([&](Bicho* b) {
        if (b->GetTipoCompor() == LOGICA_COMPOR_SOLDADO && IsBichoEnActivo(b) && !IsBichoAmordazado(b) &&
            !IsEnZona(b, zonaHuidaSur) && !IsEnZona(b, zonaReservaOleadas) && b->GetEscenario() == escNoHuyen)
            restantes.AnadeBicho(b);
    });
}

// ---- Tick ----------------------------------------------------------------------------------------

void LogicaQZ::Actualiza()
{
    const int32_t necesarios = int32_t(std::ceil(double(porcentajeChusma * civiles.GetNumMiembros()) * double(0.01f)));
    if (necesarios >= civiles.cuentaVivos) PonFlag(flagChusmaMuertos, 1);
    TablaInterruptores* interruptores = intendencia.GetInterruptores();
    auto interruptor = [&](int32_t indice, uint8_t valor) {
        if (interruptores) interruptores->Set(indice, valor);
    };
    switch (estado) {
    case ESPERANDO_ACTIVAR_HUIDA_ALEMANES:
        if (huidaAlemanes) LanzaHuida();
        break;
    case ESPERANDO_FINALIZAR_HUIDA_ALEMANES: {
        const GrupoScript* norte = Grupo(indiceHuidaNorte);
        const GrupoScript* sur = Grupo(indiceHuidaSur);
        norteEnSitio = !norte || norte->GetMiembros().TodosEnZonaMapa(zonaHuidaNorte) ? 1 : 0;
        surEnSitio = !sur || sur->GetMiembros().TodosEnZonaMapa(zonaHuidaSur) ? 1 : 0;
        if (norteEnSitio && surEnSitio) {
            interruptor(interruptorPreparada, 1);
            estado = ESPERANDO_ACTIVAR_OLEADAS;
            Lanza("HUTE");
        }
        break;
    }
    case ESPERANDO_ACTIVAR_OLEADAS:
        if (!radioAliado) break;
        interruptor(interruptorLanzada, 1);
        interruptor(interruptorPreparada, 0);
        if (EstadisticasMision* e = intendencia.GetEstadisticas()) {
            e->CierraSigilo();
            e->CuentaAmordazados();
        }
        if (!oleadas.empty())
            if (ListaGruposScript* l = Grupos()) l->TraspasaMiembros(oleadas[0].grupo, grupoHuidaNorte);
        estado = ESPERANDO_FIN_OLEADAS_INVASION;
        oleadaActual = 0;
        IniciaOleada(0);
        if (MisionIntendencia* m = GetMisionIntendencia()) m->ReproduceMusica("INVASION");
        break;
    case ESPERANDO_FIN_OLEADAS_INVASION:
        if (oleadaActual >= 0 && oleadaActual < int32_t(oleadas.size()) && SigueOleada(oleadas[size_t(oleadaActual)]))
            break;
        if (++oleadaActual < int32_t(oleadas.size())) {
            IniciaOleada(oleadaActual);
            break;
        }
        oleadaActual = int32_t(oleadas.size());
        RecogeAlemanesRestantes();
        estado = ESPERANDO_ANIQUILACION_ALEMANES_RESTANTES;
        break;
    case ESPERANDO_ANIQUILACION_ALEMANES_RESTANTES:
        if (restantes.CuentaVivos(true) <= maxAlemanesVivos && !intendencia.IsMisionAbortada()) {
            estado = ESPERANDO_EVENTO_FINAL;
            Lanza("TOCO");
        }
        break;
    default: break;
    }
}

// ---- Events --------------------------------------------------------------------------------------

void LogicaQZ::RecibeEvento(uint32_t codigo)
{
    if (IsEvento(codigo, "EVU4")) {
        estado = ESPERANDO_EVENTO_FINAL;
        Lanza("TOCO");
        return;
    }
    switch (estado) {
    case ESPERANDO_ACTIVAR_HUIDA_ALEMANES: {
        const bool ambosAntes = cocoRecibido && cuqzRecibido;
        if (IsEvento(codigo, "COCO")) cocoRecibido = 1;
        if (IsEvento(codigo, "CUQZ")) cuqzRecibido = 1;
        if (!((codigo == eventoRadioTelk && ambosAntes) || (IsEvento(codigo, "EVU1") && huidaConTeclas))) break;
        const GestorChichinabos* piezas = intendencia.GetPiezas();
        if (piezas && piezas->IsCompleta()) {
            LanzaHuida();
            PonFlag("FL_CHICHINABOS_CONSEGUIDOS", 1);
            Lanza("BRIN");
        } else if (!intendencia.IsMisionAbortada()) {
            estado = ESPERANDO_EVENTO_FINAL;
            Lanza("TOCO");
        }
        break;
    }
    case ESPERANDO_ACTIVAR_OLEADAS:
        if (codigo == eventoRadioAliado || IsEvento(codigo, "EVU1")) radioAliado = 1;
        break;
    case ESPERANDO_EVENTO_FINAL:
        if (IsEvento(codigo, "FIMI")) {
            PonFlag(flagMisionCumplida, 1);
            estado = MISION_CUMPLIDA;
        }
        break;
    default: break;
    }
}

void LogicaQZ::NotificaMuerte(Bicho* bicho)
{
    civiles.NotificaMuerte(bicho);
    restantes.NotificaMuerte(bicho);
}

// ---- Saved form ----------------------------------------------------------------------------------

int32_t LogicaQZ::SerializaEstado(int32_t direccion, FlujoGrabaCarga* flujo, uint32_t& numOleadas)
{
    int32_t* enteros[] = {&flagChusmaMuertos,  &flagChusmaEnZona, &flagVipsEnZona,     &flagMisionCumplida,
                          &zonaSalvacion,      &zonaNorte,        &zonaHuidaNorte,     &zonaHuidaSur,
                          &zonaReservaOleadas, &escNoHuyen,       &escHuyenNorte,      &indiceHuidaNorte,
                          &indiceHuidaSur,     &porcentajeChusma, &maxAlemanesVivos,   &estado,
                          &oleadaActual,       &temporizador,     &interruptorLanzada, &interruptorPreparada};
    for (int32_t* v : enteros)
        if (GrabaCargaValor(direccion, v, flujo)) return 1;
    for (uint32_t* e : {&eventoLanzarHuida, &eventoBriefingIntermedio, &eventoRadioTelk, &eventoRadioAliado})
        if (GrabaCargaValor(direccion, e, flujo)) return 1;
    for (char* n : {grupoHuidaNorte, grupoHuidaSur, tokenTelk})
        if (GrabaCargaNombreCrudo(direccion, n, flujo)) return 1;
    for (uint8_t* m : {&norteEnSitio, &surEnSitio, &radioAliado, &cocoRecibido, &cuqzRecibido})
        if (GrabaCargaValor(direccion, m, flujo) || *m > 1) return 1;
    if (GrabaCargaCuenta(direccion, numOleadas, TAM_OLEADA, MAX_OLEADAS, flujo)) return 1;
    // The current wave is one of them, or just past the last once they are over.
    return !direccion && (oleadaActual < 0 || uint32_t(oleadaActual) > numOleadas) ? 1 : 0;
}

int32_t LogicaQZ::SerializaOleadas(int32_t direccion, FlujoGrabaCarga* flujo, uint32_t numOleadas)
{
    bool presente = numOleadas != 0;
    if (GrabaCargaPresencia(direccion, presente, flujo) || presente != (numOleadas != 0)) return 1;
    if (!direccion) oleadas.assign(numOleadas, Oleada{});
    for (Oleada& o : oleadas) {
        uint32_t numTanques = uint32_t(o.tanques.size());
        if (GrabaCargaValor(direccion, &o.tiempo, flujo) || GrabaCargaValor(direccion, &o.porcentaje, flujo) ||
            GrabaCargaValor(direccion, &o.quedanVivos, flujo) || GrabaCargaValor(direccion, &o.evento, flujo) ||
            GrabaCargaNombreCrudo(direccion, o.grupo, flujo) || GrabaCargaValor(direccion, &o.indiceGrupo, flujo) ||
            GrabaCargaCuenta(direccion, numTanques, TAM_TANQUE, MAX_TANQUES, flujo))
            return 1;
        bool conTanques = numTanques != 0;
        if (GrabaCargaPresencia(direccion, conTanques, flujo) || conTanques != (numTanques != 0)) return 1;
        if (!direccion) o.tanques = std::vector<Tanque>(numTanques);
        for (Tanque& t : o.tanques)
            if (GrabaCargaNombreCrudo(direccion, t.nombre, flujo) || GrabaCargaValor(direccion, &t.evento, flujo) ||
                GrabaCargaValor(direccion, &t.retardo, flujo))
                return 1;
    }
    return 0;
}

int32_t LogicaQZ::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        huidaAlemanes = huidaConTeclas = 0;
        Reinicia();
    }
    if (SerializaCabecera(direccion, flujo)) return 1;
    if (!configurada) return 0;
    uint32_t numOleadas = uint32_t(oleadas.size());
    if (SerializaEstado(direccion, flujo, numOleadas) || SerializaOleadas(direccion, flujo, numOleadas) ||
        GrabaCargaValor(direccion, &huidaAlemanes, flujo) || huidaAlemanes > 1 ||
        GrabaCargaValor(direccion, &huidaConTeclas, flujo) || huidaConTeclas > 1 ||
        civiles.GrabaCarga(direccion, flujo) || restantes.GrabaCarga(direccion, flujo)) {
        huidaAlemanes = huidaConTeclas = 0;
        Reinicia();
        configurada = 0;
        return 1;
    }
    return 0;
}
