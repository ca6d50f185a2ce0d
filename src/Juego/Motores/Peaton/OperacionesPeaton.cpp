#include "Juego/Motores/Peaton/OperacionesPeaton.h"

// Where another name for the operation is in use, it follows as a comment. The per-tick update
// runs the state handlers and sends the animation requests; the rest of it belongs to its family.
const OperacionPeaton TablaOperacionesPeaton[NUM_OPERACIONES_PEATON] = {
    {"~MotorPeaton", FAM_NUCLEO},
    {"Configura", FAM_NUCLEO},
    {"SetBicho", FAM_BASE},
    {"Libera", FAM_NUCLEO},
    {"InicioTick", FAM_TICK},
    {"GetEstadoMovimiento", FAM_BASE},
    {"SetVelocidad", FAM_NUCLEO},  // SetVelocidadMax
    {"IrAPosicion", FAM_MARCHA},  // AndarAPunto
    {"SigueCamino", FAM_PASO_MAPA},  // AndarAPuntoPorPaso
    {"IrA", FAM_BASE},
    {"IrAConVelocidad", FAM_BASE},
    {"IrAPosicionEntreOcupantes", FAM_MARCHA},  // AndarAPuntoEsquivando
    {"SigueCaminoEntreOcupantes", FAM_PASO_MAPA},  // AndarAPuntoPorPasoEsquivando
    {"IrAPunto", FAM_BASE},
    {"MueveA", FAM_BASE},
    {"IrAPosicion3D", FAM_BUCEO},  // BucearAPunto
    {"SigueCamino3D", FAM_BUCEO},  // BucearAPuntoPorPaso
    {"SituaEnArista", FAM_BASE},
    {"SituaEnGrafo", FAM_BASE},
    {"IrAParametroArista", FAM_BASE},
    {"CambiaDeArista", FAM_BASE},
    {"AplicaPoligonoEspecial", FAM_PUERTA},  // PasaAPoligono
    {"EncaraObjeto", FAM_PUERTA},  // CruzaPuerta
    {"Para", FAM_PARADA},
    {"Frena", FAM_PARADA},
    {"CogeEscalaEnRuta", FAM_ESCALA},  // UsaEscala
    {"EmpiezaEscalar", FAM_ESCALA},  // EscalaMuro
    {"EntraEnEscala", FAM_ESCALA},  // UsaAccesoEscala
    {"SubeEscala", FAM_ESCALA},
    {"BajaEscala", FAM_ESCALA},
    {"ParaEnEscala", FAM_ESCALA},  // SaltaDeEscala
    {"TrepaHastaArriba", FAM_APOSTADO},  // Sube
    {"CogeCuerdaGarfio", FAM_GARFIO},  // UsaGarfio
    {"SubeCuerda", FAM_GARFIO},  // SubeGarfio
    {"BajaCuerda", FAM_GARFIO},  // BajaGarfio
    {"ParaEnCuerda", FAM_GARFIO},  // SueltaGarfio
    {"CompruebaBordeAgua", FAM_TICK},  // ColocaTrasConfigurar
    {"Encaramarse", FAM_SALTOS},  // Encarama
    {"PegarseAFachada", FAM_FACHADA},  // EntraEnFachada
    {"PegarseAFachada2", FAM_FACHADA},  // EntraEnFachadaSinAnimacion
    {"CogeEscalaPorValla", FAM_ESCALA},  // UsaEscalaDesdeValla
    {"SaltaDesdeFachada", FAM_FACHADA},  // SueltaFachada
    {"FachadaIrA", FAM_FACHADA},  // MueveEnFachada
    {"FachadaCambiaDeFachada", FAM_FACHADA},  // MueveEnFachadaConCambio
    {"FachadaAvanza", FAM_FACHADA},  // SubeFachada
    {"FachadaSalta", FAM_FACHADA},  // BajaFachada
    {"ColarseEnVentanaDesdeFachada", FAM_FACHADA},  // EntraEnVentanaDesdeFachada
    {"FachadaEncaramarseAValla", FAM_FACHADA},  // SubeAVallaDesdeFachada
    {"FachadaPasaAPalo", FAM_FACHADA},  // PasaDeFachadaACable
    {"FachadaSalPorArriba", FAM_FACHADA},  // SalePorArribaDeFachada
    {"PegarseAFachadaPorArriba", FAM_FACHADA},  // EntraEnFachadaPorArriba
    {"PasaDeVentanaAFachada", FAM_FACHADA},
    {"PasaACable", FAM_CABLE},  // EntraVentanaDesdeCable
    {"PegarseAFachadaPorValla", FAM_FACHADA},  // PasaDeVallaAFachada
    {"FachadaAceleraAnimacion", FAM_FACHADA},  // CancelaCambioFachada
    {"FachadaRestauraAnimacion", FAM_FACHADA},  // CompletaCambioFachada
    {"AbandonaSoporte", FAM_ACTIVIDAD},  // SueltaActividad
    {"SaltaAObjeto", FAM_VENTANA},  // LanzaPorVentana
    {"PonEnSuelo", FAM_AGUA},  // PonNadando
    {"SaltaPorVentana", FAM_VENTANA},
    {"SaltaPorVentanaConImpulso", FAM_VENTANA},  // SaltaPorVentanaImpulso
    {"SaltaPorVentana2", FAM_VENTANA},  // SaltaDeVentanaACanalon
    {"SalPorVentana", FAM_VENTANA},  // SalDeVentanaACable
    {"SalDeVentanaAEscala", FAM_VENTANA},
    {"SalDeVentanaACuerda", FAM_GARFIO},  // SalDeVentanaAGarfio
    {"AtraviesaPaso", FAM_PRECIPICIO},  // EncaraTramo
    {"SaltaBaranda", FAM_VENTANA},  // SueltaCanalon
    {"SaltaDesdeBaranda", FAM_VENTANA},  // VuelveAVentanaDesdeCanalon
    {"ColarsePorVentana", FAM_VENTANA},  // CuelaPorVentana
    {"IsInmovilizadoConsulta", FAM_VENTANA},  // IsHeridoSinCancelar
    {"PasaDeBarraAPoste", FAM_PALO},  // PasaDeCableAPoste
    {"SincronizaDatoBicho", FAM_EMPUJES},  // TomaEmpujador
    {"TiendeCable", FAM_GANCHO},  // SujetaGancho
    {"TerminaTenderCable", FAM_GANCHO},  // SueltaGancho
    {"CalculaPuntoCaida", FAM_TRAMPOLIN},  // PasoParacaidas
    {"SaltaMuroPorValla", FAM_TRAMPOLIN},  // SaltaTrampolin
    {"DerribaPuerta", FAM_EMPUJES},
    {"Reservado77", FAM_BASE},
    {"SaltaValla", FAM_SALTOS},  // SaltaBarandaBicho
    {"SaltaValla2", FAM_SALTOS},  // SaltaBaranda
    {"SaltaVallaEnRuta", FAM_SALTOS},  // SaltaValla
    {"TirarseDeCabeza", FAM_APOSTADO},  // TiraDeCabeza
    {"Zambulle", FAM_APOSTADO},  // Zambullete
    {"SaltaAlAguaDeCabezaEnRuta", FAM_APOSTADO},  // ZambulleteHaciaPunto
    {"CuelgaDeBarra", FAM_CABLE},  // CuelgaDeCable
    {"CuelgaDeBarra2", FAM_CABLE},  // CuelgaDeCableDirecto
    {"SubeAPalo", FAM_PALO},  // SubePosteHastaCable
    {"CableIrA", FAM_CABLE},  // RecorreCable
    {"CableIrA2", FAM_CABLE},  // MueveEnCable
    {"SueltaCable", FAM_CABLE},
    {"DesplazaEnHabitaculo", FAM_BASE},  // the side step AndarDeLado takes a point and a speed
    {"PegarseAPared", FAM_PARED},  // PegaAPared
    {"DespegarseDePared", FAM_PARED},  // AtiendeOrden
    {"IrPegadoAPared", FAM_PARED},  // AndarPegadoAPared
    {"AgarraPoste", FAM_PALO},  // TrepaPoste
    {"SalDePaloPorArriba", FAM_PALO},  // SubePoste
    {"BajaPalo", FAM_PALO},  // BajaPoste
    {"SaltaDesdePalo", FAM_PALO},  // SueltaPoste
    {"PreparaDisparoEnPalo", FAM_PALO},  // ApuntaDesdePoste
    {"TerminaDisparoEnPalo", FAM_PALO},  // DejaDeApuntarEnPoste
    {"AproximaAObjeto", FAM_APOSTADO},  // Aposta
    {"EntraEnObjeto", FAM_APOSTADO},  // SalDeApostado
    {"SaleDeObjeto", FAM_APOSTADO},  // VuelveDeApostado
    {"TerminaUsoObjeto", FAM_APOSTADO},  // TerminaApostado
    {"IrAPuntoDeRuta", FAM_BASE},
    {"IrAPosicionEscenario", FAM_COLOCACION},
    {"SituaEnPosicion", FAM_COLOCACION},  // Desplaza
    {"UsaAutoTransfer", FAM_COLOCACION},  // CambiaEscenario
    {"SetPosturaPorIndice", FAM_POSTURA},  // AplicaDimensionesPostura
    {"AplicaPosturaActual", FAM_POSTURA},  // AplicaDimensionesPosturaActual
    {"EmergeDirecto", FAM_NATACION},  // Emerge
    {"EmergeEnSitio", FAM_NATACION},  // AsomaBuceando
    {"Emerge", FAM_NATACION},  // NadaEnPunto
    {"VerificaPostura", FAM_NATACION},  // Nada
    {"Sumerge", FAM_NATACION},  // Sumergete
    {"PonPosturaNormal", FAM_POSTURA},  // Levantate
    {"SituaEnTierra", FAM_POSTURA},  // PonDePieEnPunto
    {"PonPostura11", FAM_POSTURA},  // Agachate
    {"SituaEnTierra2", FAM_POSTURA},  // PonAgachadoEnPunto
    {"PonPosturaConParametro", FAM_POSTURA},  // LlevaCuerpo
    {"SetBloqueo", FAM_NUCLEO},  // SetSumergirAlCaer
    {"IsBloqueado", FAM_NUCLEO},  // IsSumergirAlCaer
    {"CambiaPostura", FAM_POSTURA},
    {"FijaPostura", FAM_POSTURA},
    {"SetTipoMarcha", FAM_MIEMBROS},  // SetVariacionAndar
    {"SetOpcionRuta", FAM_NUCLEO},  // SetEvitaBichos
    {"SetBichoSeguido", FAM_NUCLEO},  // SetBichoObjetivo
    {"SetVelocidadAngularGrados", FAM_BASE},
    {"SetVelocidadAngular", FAM_NUCLEO},  // SetVelocidadGiro
    {"GiraHaciaConVelocidad", FAM_GIRO},  // GiraAAngulo
    {"GiraHacia", FAM_NUCLEO},
    {"OrientaEnHabitaculo", FAM_GIRO},  // GiraHaciaPuntoMontado
    {"GiraEnHabitaculo", FAM_GIRO},  // GiraAAnguloMontado
    {"Pausa", FAM_PARADA},
    {"Reanuda", FAM_PARADA},
    {"Conduce", FAM_BUCEO},  // IniciaBuceoManual
    {"ConduceSimple", FAM_BASE},
    {"TerminaControlManual", FAM_PARADA},  // ConsumeEvento
    {"Detiene", FAM_PARADA},
    {"Inmoviliza", FAM_PARADA},
    {"Muere", FAM_PARADA},  // InmovilizaLlevado
    {"Sigue", FAM_BASE},
    {"EmpujaDesde", FAM_MIEMBROS},  // EmpujaCadaver
    {"Desinmoviliza", FAM_PARADA},
    {"Reservado144", FAM_PARADA},  // OperacionVacia
    {"MueveEnDireccion", FAM_PAD},  // AvanzaSegunPad
    {"FachadaSalDePie", FAM_FACHADA},  // MueveManualEnFachada
    {"Ahogarse", FAM_AGUA},  // AlMorir
    {"ReiniciaVelocidad", FAM_BUCEO},  // AnulaInclinacion
    {"AbortaPorError", FAM_EMPUJES},  // AlSerHerido
    {"ParaSinAnimacion", FAM_ESTADOS},  // SalDeEstado
    {"IsPuedeSerInterrumpido", FAM_ESTADOS},  // IsEnTransicion
    {"IsPegandoseAFachada", FAM_ESTADOS},
    {"TropiezaConCable", FAM_GANCHO},
    {"GetModuloVelocidad", FAM_NUCLEO},  // GetRapidez
    {"GetVectorVelocidad", FAM_NUCLEO},
    {"GetVelocidadVector", FAM_BASE},
    {"GetVelocidad", FAM_NUCLEO},  // GetVelocidadMax
    {"GetVelocidadMax", FAM_NUCLEO},  // GetVelocidadConfigurada
    {"GetAceleracion", FAM_NUCLEO},
    {"GetAnguloDestino", FAM_NUCLEO},
    {"GetVelocidadAngularActual", FAM_NUCLEO},  // GetGiroUltimo
    {"GetVelocidadAngular", FAM_NUCLEO},  // GetVelocidadGiro
    {"GetBichoSeguido", FAM_NUCLEO},  // GetBichoObjetivo
    {"GetPosicionRuta", FAM_BASE},
    {"GetNumPuntosRuta", FAM_BASE},
    {"AjustaDireccion", FAM_FRENADA},  // CalculaPuntoFrenada
    {"GetEscalaActual", FAM_NUCLEO},  // GetEscalaActividad
    {"GetCuerdaActual", FAM_NUCLEO},  // GetGarfioActividad
    {"IsOrientado", FAM_NUCLEO},  // IsEncaradoADestino
    {"PuedeEmerger", FAM_NATACION},  // GetPoligonoNadoEn
    {"Reservado171", FAM_BASE},
    {"PuedeSumergirse", FAM_NATACION},  // GetPoligonoAguaEn
    {"PuedeEstarNormal", FAM_POSTURA},  // PuedeLevantarse
    {"PuedeEstarEnPostura11", FAM_POSTURA},  // PuedeAgacharse
    {"Reservado175", FAM_BASE},
    {"PuedeAdoptarModo", FAM_POSTURA},  // PuedePostura
    {"PuedeAdoptarModoEn", FAM_POSTURA},  // PuedePosturaEnPoligono
    {"GetNombreAnimacionActual", FAM_MIEMBROS},  // GetNombreAnimacionMuerte
    {"GetAnimacionActual", FAM_NUCLEO},  // GetAnimacionMuerte
    {"IsMuerteEnSitio", FAM_PARADA},  // IsInmovilizadoFijo
    {"IsSinSuelo", FAM_ESTADOS},  // IsSobreApoyo
    {"GetOpcionRuta", FAM_NUCLEO},  // IsEvitaBichos
    {"IsCorriendoEnTierra", FAM_NUCLEO},  // IsCorriendo
    {"IsCorriendoEnAgua", FAM_NUCLEO},  // IsNadandoRapido
    {"IsBuceando", FAM_MIEMBROS},  // IsSobrecargado
    {"IsEmergido", FAM_NUCLEO},  // IsColocadoEnDestino
    {"IsEnEstadoEspecial", FAM_MIEMBROS},  // IsPosturaEspecial
    {"SaltaConParacaidas", FAM_TRAMPOLIN},  // SaltaEnParacaidas
    {"IsMoviendose", FAM_ESTADOS},
    {"IsEnCableSobreTransitable", FAM_CABLE},  // PuedeSoltarCable
    {"IsEnBarandaSobreTransitable", FAM_VENTANA},  // PuedeSoltarCanalon
    {"IsPausado", FAM_PARADA},  // IsEnPausa
    {"IsAnimacionLibre", FAM_ESTADOS},  // IsInterrumpible
    {"IsInterrumpible", FAM_ESTADOS},  // IsAnimacionLibre
    {"GetCableActual", FAM_NUCLEO},  // GetCableActividad
    {"IsOrientandoseEnHabitaculo", FAM_GIRO},  // IsGirandoMontado
    {"GetAnguloExtra", FAM_GIRO},  // GetAnguloMontado
    {"AnulaAnguloExtra", FAM_NUCLEO},  // ReiniciaGiroMontado
    {"IsNoEnElAire", FAM_ESTADOS},  // IsEnSuelo
    {"Reservado200", FAM_BASE},
    {"Empuja", FAM_MIEMBROS},  // RecibeEmpuje
    {"Recoloca", FAM_NUCLEO},  // EligeAnimacionMovimiento
    {"ReaplicaGraficos", FAM_BASE},
    {"ActualizaDestinoRuta", FAM_NUCLEO},  // ReenlazaTrasCarga
    {"Serializa", FAM_GRABACION},
    {"ColisionaVolumenes", FAM_COLISION},  // ChocaConBichoEn
    {"RespondeAColision", FAM_BASE},  // RespuestaColision
    {"ColisionaConBichos", FAM_COLISION},  // HayObstaculo
    {"IsSobrePoligonoEspecial", FAM_MIEMBROS},  // IsEnZonaMarcada
    {"AplicaImpacto", FAM_BASE},
    {"GetDesplazamiento", FAM_NUCLEO},  // GetDestino
    {"ChocaCon", FAM_BASE},
    {"AplicaDesplazamiento", FAM_BASE},
    {"PruebaDesplazamiento", FAM_NUCLEO},  // IsPeaton
    {"ReiniciaEmpujes", FAM_MIEMBROS},  // ReiniciaEmpuje
    {"ColisionaConBicho", FAM_COLISION},  // ChocaConBicho
    {"IsDestinoValido", FAM_COLISION},
    {"ControlAdelante", FAM_BUCEO},  // AvanzaManualBuceo
    {"ControlAtras", FAM_BUCEO},  // RetrocedeManualBuceo
    {"ControlGiraIzquierda", FAM_BUCEO},  // GiraIzquierdaManualBuceo
    {"ControlGiraDerecha", FAM_BUCEO},  // GiraDerechaManualBuceo
    {"ControlLateralIzquierda", FAM_MIEMBROS},  // SubeManualBuceo
    {"ControlLateralDerecha", FAM_MIEMBROS},  // BajaManualBuceo
    {"ControlAccion", FAM_NUCLEO},  // ControlManualRetroceso
    {"ControlAccion2", FAM_BASE},
    {"IsCaminoLibre", FAM_BASE},
    {"CompruebaVolumenEnDestino", FAM_BASE},
    {"GetIndicadorPuerta", FAM_NUCLEO},  // IsConObjetoManipulado
    {"IsAndandoSigiloso", FAM_MIEMBROS},  // IsVistoPorEnemigo
    {"ColisionaEnPosicion", FAM_COLISION},  // HayObstaculoEnDestino
    {"IsPoligonoBloqueante", FAM_COLISION},  // IsPoligonoDestinoValido
};
